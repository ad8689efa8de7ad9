#include "engine/host/simulated_host.h"

namespace velmo {

void SimulatedHost::AwaitFrame(std::vector<HostEvent>& events) {
  m_elapsed += frameSeconds;
  events.insert(events.end(), m_posted.begin(), m_posted.end());
  m_posted.clear();
}

bool SimulatedHost::OpenBrowser(const std::string& url) {
  openedLinks.push_back(url);
  return true;
}

}  // namespace velmo
