#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmo {

class HookBase;

// A floor's set of calls upward, which a floor above fills in: a set names the ones still empty, so that the
// start-up can refuse to go on without them. Its hooks hold the set, so it is never copied.
class HookSet {
 public:
  HookSet() = default;
  HookSet(const HookSet&) = delete;
  HookSet& operator=(const HookSet&) = delete;

  std::vector<std::string> Unfilled() const;

 private:
  friend class HookBase;

  std::vector<const HookBase*> m_hooks;
};

class HookBase {
 public:
  HookBase(const HookBase&) = delete;
  HookBase& operator=(const HookBase&) = delete;

  const char* Name() const { return m_name; }
  virtual bool Filled() const = 0;

 protected:
  HookBase(HookSet* set, const char* name) : m_name(name) { set->m_hooks.push_back(this); }
  ~HookBase() = default;

  // Throws a std::logic_error that names the hook.
  [[noreturn]] void FailEmpty() const;

 private:
  const char* m_name;  // as "NetHooks.OnSignIn"
};

template <class Signature>
class Hook;

// One call upward. Called while empty, it throws rather than do nothing, naming itself.
template <class R, class... Args>
class Hook<R(Args...)> final : public HookBase {
 public:
  Hook(HookSet* set, const char* name) : HookBase(set, name) {}

  Hook& operator=(std::function<R(Args...)> call) {
    m_call = std::move(call);
    return *this;
  }

  bool Filled() const override { return static_cast<bool>(m_call); }

  R operator()(Args... args) const {
    if (!m_call) FailEmpty();
    return m_call(std::forward<Args>(args)...);
  }

 private:
  std::function<R(Args...)> m_call;
};

}  // namespace velmo
