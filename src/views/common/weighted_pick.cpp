/*
 * Picks a chat group at random by turning the weights into running sums and searching them for the
 * drawn number.
 */
#include "views/common/weighted_pick.h"

#include <algorithm>
#include <climits>

#include "engine/base/log.h"
#include "engine/host/random.h"

namespace velmo::ViewCommonElement {
namespace {

// The weights come from a server, so their sum may be anything.
std::vector<int> CalcWeightSection(const ChatGroups& weights) {
  std::vector<int> sums;
  long long sum = 0;
  for (const QQInfo& group : weights) {
    sum += std::max(group.Width, 0);
    // Capped one below INT_MAX, because GetRanId adds 1 to the last sum.
    sums.push_back(static_cast<int>(std::min<long long>(sum, INT_MAX - 1)));
  }
  return sums;
}

}  // namespace

std::string GetRanId(const ChatGroups& weights) {
  if (weights.empty()) return "";
  const std::vector<int> sums = CalcWeightSection(weights);
  // Weights 2 and 3 give sums 2 and 5: a draw of 0 to 2 takes the first key, 3 to 5 the second.
  const int drawn = Random::Between(0, sums.back() + 1);
  const std::string& key = weights[std::ranges::lower_bound(sums, drawn) - sums.begin()].QQ;
  Log::Info("随机数字：{0}，随机结果：{1}", drawn, key);
  return key;
}

}  // namespace velmo::ViewCommonElement
