#pragma once

#include <string>

namespace velmo {

// The places outside the game that pages lead to. Any of them may be unset.
struct LinkSettings {
  std::string fanBook;  // the invitation to the players' chat channel
  std::string shop;
  std::string yoga;  // one product in the shop
  std::string sponsor;
  std::string qqGroupJoin;         // without its query
  std::string timeService;         // scheme and host
  std::string contact;             // the makers'
  std::string sponsorGroupMarker;  // not a link: a key of the sponsors' groups
};

const LinkSettings& Links();
// To join one of the chat groups that the server lists, drawn by their weights; empty when there is none.
std::string ChatGroupLink();

// To join the group of that key; empty when the key or the place to join is.
std::string GroupJoinLink(const std::string& key);

// Opens the browser, or says in a toast that there is no link to open.
void OpenLink(const std::string& url);
// The same, after a toast that the game is being left for it.
void LeaveFor(const std::string& url);

}  // namespace velmo
