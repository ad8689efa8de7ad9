/*
 * Passes the game's advert calls on to the one control that Init makes for the channel.
 */
#include "online/platform/ads_mgr.h"

#include "engine/base/log.h"

namespace velmo {
namespace {

const char* NameOf(AdsType chanel) { return chanel == AdsType::Yomob ? "Yomob" : "穿山甲"; }

}  // namespace

void AdsMgr::Init() {
  control = AdsCache::GetControl(m_chanel);
  if (!control) return Log::Error("广告渠道初始化失败, 渠道={}", NameOf(m_chanel));
  control->Init();
}

void AdsMgr::PreLoadAds() {
  if (control) control->PreLoad(nullptr);
}

// Without a control the callback is dropped unheard, so a caller must not depend on an answer.
void AdsMgr::ShowAds(int type, AAdsControl::Verdict callback) {
  if (control) control->ShowAds(type, std::move(callback));
}

void AdsMgr::Clear() {
  if (control) control->Clear();
}

void AdsMgr::OnDispose() {
  Dispose([](AdsMgr& front) { front.Clear(); });
}

}  // namespace velmo
