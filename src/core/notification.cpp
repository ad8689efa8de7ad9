/*
 * Holds a fixed table of listener lists, one cell for each channel and event id, and calls a
 * cell's listeners directly when an event is delivered. The table is reached only through
 * FindCell, which checks the bounds and sweeps out listeners whose component is gone. Adding keeps
 * a cell to a single payload type, so removal and delivery need to compare only the first
 * listener's type.
 */
#include "core/notification.h"

#include <algorithm>

#include "core/debug_manager.h"

namespace velmo::Notification {
namespace {

// End sizes the table in both enumerations, so it must stay the last enumerator.
constexpr int kChannels = static_cast<int>(NotificationType::End);
constexpr int kEvents = static_cast<int>(NotificationEvent::End);

using Cell = std::vector<Listener>;

struct EventTable {
  Cell cells[kChannels][kEvents];
};

bool IsChannel(NotificationType channel) {
  return channel >= NotificationType::None && channel < NotificationType::End;
}

std::string NameOf(NotificationType channel) {
  // In the order of NotificationType. A channel added there without a name here would leave a null
  // pointer, from which no std::string can be built.
  constexpr const char* kNames[kChannels] = {"None", "Sounds", "Camera", "LoadStream", "Resources"};
  const int index = static_cast<int>(channel);
  return IsChannel(channel) ? kNames[index] : std::to_string(index);
}

// Null, with an error, outside the table.
Cell* FindCell(EventId event) {
  // With End at 100, id 99 is the last one accepted.
  if (!IsChannel(event.channel) || event.id < 0 || event.id >= kEvents) {
    Log::Error("Notification.eventTable超界了！ModelViewTypeEx.end:{0},ModelViewType:【{1}:{2}】", "End",
               NameOf(event.channel), event.id);
    return nullptr;
  }
  Cell& cell = Service<EventTable>().cells[static_cast<int>(event.channel)][event.id];
  // Done on every visit, so a cell whose listeners have all gone counts as empty and can take a
  // new payload type.
  std::erase_if(cell, [](const Listener& listener) { return listener.IsGone(); });
  return &cell;
}

bool WarningsAreOn() {
  const Handle<DebugManager> switches = DebugManager::Existing();
  return switches && switches->NotificationWarning;
}

// Needs a cell that is not empty, as it reads front(). It refuses an equal listener only when
// appending, but another payload type even when replacing: an event can change its type only once
// its cell is empty.
bool MayJoin(const Cell& cell, EventId event, const Listener& listener, bool append) {
  const std::string channel = NameOf(event.channel);
  // Equal means the same target and the same method, so two components may each add the same
  // method.
  if (append && std::ranges::count(cell, listener) > 0) {
    Log::Error("Notification之前的已经有完全相同监听者，监听者【{0}：{1}】【{2}：{3}】", channel, event.id,
               listener.TargetName(), listener.KindName());
    return false;
  }
  if (!append && WarningsAreOn()) {
    Log::Warning(
        "Notification.AddListener({0}, {1})已经存在！如果您是要添加一个委托而不是替换，请把append设置为true",
        channel, event.id);
  }
  const Listener& old = cell.front();
  if (old.Kind() == listener.Kind()) return true;
  Log::Error(
      "Notification之前的已经有监听者，且与现在的参数不一致【{0}{1}】 "
      "之前监听者为【{2}{3}】新增加的监听者【{4}{5}】",
      channel, event.id, old.TargetName(), old.KindName(), listener.TargetName(), listener.KindName());
  return false;
}

}  // namespace

std::string Listener::TargetName() const { return m_target ? (*m_target)->Object().Path() : "a function"; }

std::string Listener::KindName() const { return TypeName(Kind()); }

void AddListener(EventId event, Listener listener, bool append) {
  Cell* const cell = FindCell(event);
  if (!cell || (!cell->empty() && !MayJoin(*cell, event, listener, append))) return;
  // Cleared only after the listener has been accepted, so a refused replacement leaves the old
  // listeners in place.
  if (!append) cell->clear();
  cell->push_back(std::move(listener));
}

void RemoveListener(EventId event, const Listener& listener) {
  Cell* const cell = FindCell(event);
  if (!cell || cell->empty()) return;
  // A wrong type throws only while the cell has listeners; removing from an empty cell does
  // nothing.
  if (cell->front().Kind() != listener.Kind()) {
    throw ListenerException(
        fmt::format("Attempting to remove listener with inconsistent signature for event type {0}. Current "
                    "listeners have type {1} and listener being removed has type {2}",
                    NameOf(event.channel), cell->front().KindName(), listener.KindName()));
  }
  std::erase(*cell, listener);
}

void Deliver(EventId event, const std::type_info& kind, const void* payload) {
  const Cell* const cell = FindCell(event);
  if (!cell) return;
  if (cell->empty()) {
    if (!WarningsAreOn()) return;
    return Log::Warning(
        "Notification.Push message【{0}】【{1}】 but no listener found. Try marking the message with "
        "Messenger.MarkAsPermanent.",
        NameOf(event.channel), event.id);
  }
  // Must come before any call, because listeners cast the untyped payload to their own tuple.
  // Nothing is converted: an int pushed to listeners that take a float throws.
  if (cell->front().Kind() != kind) {
    throw BroadcastException(fmt::format(
        "Push message【{0}】【{1}】 but listeners have a different signature than the broadcaster.",
        NameOf(event.channel), event.id));
  }
  for (const Listener& listener : Cell(*cell)) {  // a copy, because listeners add and remove listeners
    // Tested before each call, since an earlier listener may have destroyed this one's component.
    // One that was merely removed during the round is still called.
    if (!listener.IsGone()) listener.Call(payload);
  }
}

void Cleanup() {
  for (int channel = 0; channel < kChannels; ++channel) Cleanup(static_cast<NotificationType>(channel));
}

void Cleanup(NotificationType channel) {
  for (int id = 0; id < kEvents; ++id) Cleanup({channel, id});
}

void Cleanup(EventId event) {
  if (Cell* const cell = FindCell(event)) cell->clear();
}

void PrintEventTable() {
  Log::Info("\t\t\t=== Notification PrintEventTable ===");
  for (int i = 0; i < kChannels * kEvents; ++i) {
    // Runs through the cells channel by channel: with 100 ids each, i = 207 is id 7 of channel 2,
    // Camera.
    const EventId event(static_cast<NotificationType>(i / kEvents), i % kEvents);
    // The indices stay within the table, so FindCell does not return null here.
    for (const Listener& listener : *FindCell(event)) {
      Log::Info("\t\t\t【{0}】【{1}】{2}", NameOf(event.channel), event.id, listener.TargetName());
    }
  }
}

}  // namespace velmo::Notification
