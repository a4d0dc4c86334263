#pragma once
// Officialdom: the office screen, and for a player without a post the imperial examination — five
// stages of ten questions each, honours for every pass, and a post after the palace examination —
// or the skip straight to the lowest post by a rewarded video. A player in office governs his county:
// its monthly life (taxes, subsidy, quota, corruption) and what he does with it between turns, climbs
// the post ladder, resigns or is dismissed. Noble ranks stand beside the post and outlast it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "office/SuiJiShiJianManager.h"
#include "persistence/Records.h"
#include "ui/Node.h"

class Game;
struct 操作;
class SuiJiShiJianManager;

class GuanZhiManager {
  public:
    explicit GuanZhiManager(Game& g) : g(g) {}

    ui::Node* 官职界面 = nullptr;
    ui::Node* 无官职界面 = nullptr;
    ui::Node* 无官职_内容显示 = nullptr;
    ui::Node* 无官职_说明 = nullptr;
    ui::Node* 无官职_考试区 = nullptr;
    // Shown in place of the examination once this life may no longer hold office.
    ui::Node* 无官职_永不录用说明 = nullptr;
    ui::Node* 有官职界面 = nullptr;
    ui::Node* 有官职_内容显示 = nullptr;
    ui::Node* 赋税调整界面 = nullptr;
    ui::Node* 赋税调整界面_内容显示 = nullptr;
    ui::Node* 赋税调整选择框 = nullptr;
    ui::Node* 地方建设界面 = nullptr;
    ui::Node* 地方建设界面_信息显示 = nullptr;
    ui::Node* 地方建设选择框 = nullptr;
    ui::Node* 地方捐献界面 = nullptr;
    ui::Node* 地方捐献输入框 = nullptr;
    ui::Node* 地方政策界面 = nullptr;
    ui::Node* 地方政策界面_内容显示 = nullptr;
    ui::Node* 地方政策选择框 = nullptr;
    ui::Node* 朝廷任务界面 = nullptr;
    ui::Node* 朝廷任务界面_内容显示 = nullptr;
    ui::Node* 朝廷任务输入框 = nullptr;
    ui::Node* 爵位界面 = nullptr;
    ui::Node* 爵位界面_内容显示 = nullptr;
    ui::Node* 科举考试界面 = nullptr;
    ui::Node* 科举考试_进度显示 = nullptr;
    ui::Node* 科举考试_内容显示 = nullptr;
    ui::Node* 地方巡视界面 = nullptr;
    ui::Node* 地方巡视界面_信息显示 = nullptr;

    // The question bank, and during an attempt the questions not yet answered. Built from the game's
    // own data at start-up; never saved.
    std::vector<科举考题属性> 科举考题列表;
    std::vector<科举考题属性> 科举考题列表副本;
    // The attempt in progress: questions drawn so far, the score, and the question on screen.
    int32_t 科举考试_当前题目序号 = 0;
    int32_t 科举考试_考试分数 = 0;
    int32_t 科举考试_题目数据序号 = 0;
    // From the first question to the settlement: answers count only then.
    bool 科举考试中 = false;

    // The inspection in progress: the local official looked at, his standing and the looks left.
    // Lives from the start until the arrest or the end; never saved.
    std::string 临时变量_官员姓氏;
    int32_t 临时变量_官员品级 = 0;
    int32_t 临时变量_巡视合格率 = 0;
    int32_t 临时变量_巡视点数 = 0;
    // From the paid start to the arrest or the end: only an inspection under way is looked at or settled.
    bool 巡视中 = false;

    // The implementation is one file per concern: GuanZhiManager.cpp holds the office screen itself,
    // and each group below names the GuanZhiManager_*.cpp file that holds it.
    void 构建界面(ui::Node& root);

    // The examinations, in GuanZhiManager_KeJu.cpp.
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

    // The office screen, in GuanZhiManager.cpp.
    // --- screens ------------------------------------------------------------------------------------
    void 控制官职界面显示();
    void 刷新无官职界面UI显示();
    void 刷新有官职界面UI显示();

    // The examinations again, in GuanZhiManager_KeJu.cpp.
    // --- one attempt --------------------------------------------------------------------------------
    void 科举界面_参加考试();
    void 初始化考试();
    void 获取新考题();
    void 刷新科举考试界面UI显示();
    // The answer given by its letter, "A" to "D".
    void 科举考试界面_回答(std::string_view 内容);
    void 科举考试结算逻辑();

    // --- the skip by rewarded video -----------------------------------------------------------------
    void 科举界面_跳过考试();
    // The reward, once the video is watched to its end.
    void 科举界面_跳过考试逻辑();

    // Turn rule: a new month, a new chance to sit.
    void 判断科举考试状态重置逻辑();

    // The county's turn rules, in GuanZhiManager_MeiYue.cpp.
    // --- the county, month by month (turn rules; "month 1" is the month after the advance) ---------
    void 官职地方人口增长逻辑();
    void 官职俸禄发放逻辑();
    void 官职事务积压判断逻辑();
    void 官职待处理事务发放逻辑();
    void 官职地方巡视状态重置逻辑();
    void 官职地方公款发放逻辑();
    void 官职地方赋税征收逻辑();
    void 官职地方储备溢出逻辑();
    void 官职朝廷任务核税逻辑();
    void 官职地方政策效果逻辑();
    void 官职功勋值发放逻辑();
    void 官职自动处理任务判断逻辑();
    void 官职地方数值上限判断逻辑();
    void 官职贪腐值增长逻辑();
    void 官职贪腐值判断逻辑();

    // The county's sheets and actions, in GuanZhiManager_DiFang.cpp.
    // --- what the official does with the county -------------------------------------------------
    void 官职界面_处理事务();
    void 官职界面_打击贪腐();
    void 官职界面_打击贪腐逻辑();

    void 控制赋税调整界面显示();
    void 刷新赋税调整界面UI显示();
    void 赋税调整_调整();
    void 赋税调整_调整逻辑(int32_t 等级);

    void 控制地方建设界面显示();
    void 刷新地方建设界面UI显示();
    void 地方建设_升级();
    void 地方建设_升级逻辑();
    void 地方建设_建设();
    void 地方建设_建设逻辑(int32_t 下标);
    void 地方建设_开垦();
    void 地方建设_开垦逻辑();

    void 控制地方捐献界面显示();
    void 地方捐献_捐献();
    void 地方捐献_捐献逻辑(int32_t 数额);

    void 控制地方政策界面显示();
    void 刷新地方政策界面UI显示();
    void 地方政策界面_调整();
    void 地方政策界面_调整逻辑(int32_t 政策);

    void 控制朝廷任务界面显示();
    void 刷新朝廷任务界面UI显示();
    struct 上缴账目;
    static const 上缴账目 上缴白银账目, 上缴粮食账目;
    void 登记上缴(const 上缴账目& a);
    void 上缴(const 上缴账目& a);
    bool 上缴检查(const 上缴账目& a, const 操作& op) const;
    void 上缴逻辑(const 上缴账目& a, int64_t 数额);
    void 朝廷任务_一键上缴();

    void 开启关闭自动处理();
    // The switch itself, for a player who holds the right.
    void 开启关闭自动处理逻辑();
    // The reward, once the video is watched to its end.
    void 获取自动处理权限逻辑();

    // In GuanZhiManager_XunShi.cpp.
    // --- the yearly inspection of the county ----------------------------------------------------
    void 官职界面_地方巡视();
    void 官职界面_地方巡视逻辑();
    void 初始化巡视数据();
    void 刷新地方巡视界面UI显示();
    void 官职巡视_捉拿官员();
    void 官职巡视_捉拿官员逻辑();
    void 地方巡视_结束();
    void 地方巡视_结束逻辑();

    // Promotion, resignation, dismissal and ranks, in GuanZhiManager_ShiTu.cpp.
    // --- promotion, resignation and dismissal -------------------------------------------------
    void 官职界面_晋升();
    void 官职界面_晋升逻辑();
    void 官职界面_辞官();
    void 官职界面_辞官逻辑();
    // A dismissal, heard from the game's events: a prompt that says why and that office is over
    // for this life (the log line keeps its one wording for every cause).
    void 罢免通知(int32_t 原因);
    // Turn rule: a failing official loses his post for good.
    void 官职撤职判断逻辑();

    // --- noble ranks ----------------------------------------------------------------------------
    void 控制爵位界面显示();
    void 刷新爵位界面UI显示();
    void 爵位详情界面_晋爵();
    void 爵位详情界面_晋爵逻辑();
    void 爵位详情界面_辞爵();
    void 爵位详情界面_辞爵逻辑();
    // Turn rule: the rank's stipend, in office or not.
    void 爵位俸禄发放逻辑();

  private:
    // GuanZhiManager.cpp
    void 构建官职界面(ui::Node& root);
    bool 在任() const;
    // GuanZhiManager_DiFang.cpp
    void 构建地方界面(ui::Node& root);
    // Shows a hidden county sheet after refreshing it; hides a shown one and refreshes the overview.
    void 切换地方界面(ui::Node& 界面, void (GuanZhiManager::*刷新)());
    // GuanZhiManager_ShiTu.cpp
    void 构建爵位界面(ui::Node& root);
    bool 晋升检查() const;
    // GuanZhiManager_KeJu.cpp
    void 构建科举考试界面(ui::Node& root);
    // Whether the player may sit now, with the notice that says why not.
    bool 参加考试检查() const;
    // GuanZhiManager_XunShi.cpp
    void 构建地方巡视界面(ui::Node& root);
    bool 地方巡视检查() const;
    // One look at a place: a point spent, and now and then a find that opens the place's event.
    void 巡视(void (SuiJiShiJianManager::*事件)());

    Game& g;
};
