#pragma once
// Officialdom: the office screen, and for a player without a post the imperial examination — five
// stages of ten questions each, honours for every pass, and a post after the palace examination —
// or the skip straight to the lowest post by a rewarded video. A player in office sees his county.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/Records.h"
#include "ui/Node.h"

class Game;

class GuanZhiManager {
  public:
    explicit GuanZhiManager(Game& g) : g(g) {}

    ui::Node* 官职界面 = nullptr;
    ui::Node* 无官职界面 = nullptr;
    ui::Node* 无官职_内容显示 = nullptr;
    ui::Node* 有官职界面 = nullptr;
    ui::Node* 有官职_内容显示 = nullptr;
    ui::Node* 科举考试界面 = nullptr;
    ui::Node* 科举考试_进度显示 = nullptr;
    ui::Node* 科举考试_内容显示 = nullptr;

    // The question bank, and during an attempt the questions not yet answered. Built from the game's
    // own data at start-up; never saved.
    std::vector<科举考题属性> 科举考题列表;
    std::vector<科举考题属性> 科举考题列表副本;
    // The attempt in progress: questions drawn so far, the score, and the question on screen.
    int32_t 科举考试_当前题目序号 = 0;
    int32_t 科举考试_考试分数 = 0;
    int32_t 科举考试_题目数据序号 = 0;

    void 构建界面(ui::Node& root);

    // --- question bank ----------------------------------------------------------------------------
    void 游戏初始化题库();
    void 新增考题(int32_t 序号, std::string_view 题目, std::string_view 答案A, std::string_view 答案B,
                  std::string_view 答案C, std::string_view 答案D, std::string_view 正确答案);
    // The question with its four options, and its correct letter; empty when no question has the id.
    std::string_view 获取科举考题题目(int32_t 序号) const;
    std::string_view 获取科举考题答案(int32_t 序号) const;

    // --- stages -------------------------------------------------------------------------------------
    static std::string_view 返回科举阶段名称(int32_t 阶段序号);
    // 0: held every month.
    static int32_t 获取科举考试月份(int32_t 阶段序号);
    // 0: sat anywhere.
    static int32_t 获取考试地点序号(int32_t 考试阶段序号);
    static std::string 返回科举考试月份名称(int32_t 月份);
    std::string_view 返回科举考试地方名称(int32_t 阶段序号) const;
    // Whether the player's next stage is held in the current month.
    bool 获取当前月份可否科举() const;

    // --- screens ------------------------------------------------------------------------------------
    void 控制官职界面显示();
    void 刷新无官职界面UI显示();
    void 刷新有官职界面UI显示();

    // --- one attempt --------------------------------------------------------------------------------
    void 科举界面_参加考试();
    void 初始化考试();
    void 获取新考题();
    void 刷新科举考试界面UI显示();
    void 科举考试界面_回答(std::string_view 内容);
    void 科举考试结算逻辑();

    // --- the skip by rewarded video -----------------------------------------------------------------
    void 科举界面_跳过考试();
    void 科举界面_跳过考试逻辑();

    // Turn rule: a new month, a new chance to sit.
    void 判断科举考试状态重置逻辑();

  private:
    void 构建官职界面(ui::Node& root);
    void 构建科举考试界面(ui::Node& root);

    Game& g;
};
