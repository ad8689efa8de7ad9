/*
 * Plays the outside world without real waiting: each frame moves the clock by frameSeconds and
 * delivers the events posted since the last.
 */
#include "engine/host/simulated_host.h"

#include <algorithm>

namespace velmo {

void SimulatedHost::Post(const HostEvent& event) { m_posted.push_back(event); }

void SimulatedHost::AwaitFrame(std::vector<HostEvent>& events) {
  m_elapsed += frameSeconds;
  events.insert(events.end(), m_posted.begin(), m_posted.end());
  m_posted.clear();
}

double SimulatedHost::SecondsToAwaitWeb(double secondsOut) const {
  // With a promptSeconds of 2, a request 0.5 seconds out gets 1.5 more; an overdue one still gets
  // frameSeconds.
  return waitsForWeb ? std::max(promptSeconds - secondsOut, frameSeconds) : 0;
}

bool SimulatedHost::OpenBrowser(const std::string& url) {
  openedLinks.push_back(url);
  return true;
}

}  // namespace velmo
