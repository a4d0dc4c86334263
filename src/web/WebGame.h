#pragma once
// One game running in the page: the web services, the game built on them, and the writer that hands
// the renderer what changed. The page owns it through the handle that jn_create returns.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Game.h"
#include "core/GameUIManager.h"
#include "fastforward/KuaiJinManager.h"
#include "platform/LocalLogin.h"
#include "platform/Random.h"
#include "platform/Scheduler.h"
#include "platform/SponsorAds.h"
#include "replay/HuiFangManager.h"
#include "web/ChangeWriter.h"
#include "web/WebAppInfo.h"
#include "web/WebAudio.h"
#include "web/WebGuide.h"
#include "web/WebSaveFiles.h"
#include "web/WebStorage.h"

class WebGame {
  public:
    explicit WebGame(uint64_t seed);
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // Runs the timers that fell due by the page clock and the game's per-frame update, then returns
    // the changes to draw (empty when there are none).
    const std::string& frame(double nowMs);

    // Player input by node id. Input for a node that is gone or not on screen (a stale click that
    // raced its node's removal) is dropped.
    void press(uint32_t id);
    void type(uint32_t id, std::string_view text);
    void choose(uint32_t id, int index);
    void slide(uint32_t id, double value);
    // The page is idle and draws a hidden screen ahead of time: the next frame carries what it holds.
    void release(uint32_t screenId) { writer_.release(screenId); }
    // A touch anywhere on the page, buttons included: it stops a fast-forward.
    void tap() { game_.kuaiJinManager.玩家操作(); }
    // The page handed a picture the game asked for to the browser; its file name is in the input buffer.
    void pictureHanded(uint32_t bytes) { game_.gameUIManager.图片已交出(inputText(bytes)); }

    // For the browser tests: whether the life in play and every slot's replay give back their slot
    // files when played again (empty when they do, else what differs).
    const std::string& replayCheck() { return checked_ = game_.huiFangManager.核对回放(); }

    // A place for the page to write text input into before calling type().
    char* inputBuffer(uint32_t bytes);
    std::string_view inputText(uint32_t bytes) const;

  private:
    ui::Node* live(uint32_t id, ui::Kind kind);

    platform::PortableRandom random_;
    platform::Scheduler scheduler_;
    WebAppInfo app_;
    WebStorage storage_;
    platform::SponsorAds ads_;
    WebAudio audio_;
    platform::LocalLogin login_;
    WebSaveFiles saveFiles_;
    WebGuide guide_;
    Game game_;
    ChangeWriter writer_;
    std::string input_;
    std::string checked_;
};
