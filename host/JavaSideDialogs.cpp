#include <json/json.h>

#include <sstream>
#include <utility>

#include "host/JavaSide.h"

namespace host {
namespace {

constexpr float kNoticeSeconds = 3;
constexpr float kHelpSeconds = 15;
constexpr char kOwesHelpKey[] = "host.owesHelp";

constexpr Phrase kOk{"OK", "确定", "確定"};
constexpr Phrase kCancel{"Cancel", "取消", "取消"};
constexpr Phrase kQuit{"Quit", "退出", "結束"};
constexpr Phrase kQuitTitle{"Quit Tidalune?", "要退出月汐捕鱼吗？", "要結束月汐捕魚嗎？"};
constexpr Phrase kLeave{"Leave", "离开", "離開"};
constexpr Phrase kLeaveTitle{"Leave this game?", "要离开本局游戏吗？", "要離開本局遊戲嗎？"};
constexpr Phrase kProgressKept{"Your coins and progress are saved.", "金币和进度都会保存。", "金幣和進度都會儲存。"};
constexpr Phrase kNoNetwork{"There is no network connection.", "没有网络连接。", "沒有網路連線。"};
constexpr Phrase kAccept{"Accept", "接受", "接受"};
constexpr Phrase kPurchaseTitle{"Purchase", "购买", "購買"};
constexpr Phrase kNothingCharged{"There is no real store: nothing is charged.",
                                 "这里没有真正的商店，不会收取任何费用。", "這裡沒有真正的商店，不會收取任何費用。"};
constexpr Phrase kCoins{"Coins", "金币", "金幣"};
constexpr Phrase kRedeemTitle{"Redeem a code", "兑换码", "兌換碼"};
constexpr Phrase kNoRedeem{"Codes cannot be redeemed on this computer.", "这台电脑上无法使用兑换码。",
                           "這台電腦上無法使用兌換碼。"};
constexpr Phrase kLicencesTitle{"Licences", "许可", "授權"};
constexpr char kLicences[] =
    "SDL and its libraries: zlib licence\n"
    "libcurl: curl licence\n"
    "JsonCpp, libxml2, Mesa: MIT licence\n"
    "SQLite, libmd's MD5: public domain\n"
    "Quicksand: SIL Open Font Licence\n"
    "WenQuanYi Micro Hei: Apache Licence 2.0";

/// The goods other than coin packs, by their "itemName".
constexpr std::pair<std::string_view, Phrase> kGoods[] = {
    {"spree", {"Big gift pack", "大礼包", "大禮包"}},
    {"laser", {"Laser charge", "激光体验", "雷射體驗"}},
    {"bank", {"Weapon bank", "武器存储", "武器儲存"}},
    {"stage_2", {"Hawaii stage", "夏威夷场景", "夏威夷場景"}},
    {"stage_3", {"Caribbean stage", "加勒比海场景", "加勒比海場景"}},
    {"stage_4", {"Aegean stage", "爱琴海场景", "愛琴海場景"}},
};

std::string nameOf(const Json::Value& product, Language language) {
    if (product["itemType"] == "0") return product["moneyAmount"].asString() + ' ' + kCoins.in(language);
    const std::string itemName = product["itemName"].asString();
    for (const auto& [key, name] : kGoods) {
        if (key == itemName) return name.in(language);
    }
    return itemName;
}

}  // namespace

Dialog JavaSide::makeQuestion(const Phrase& title, const std::string& message, const Phrase& accept,
                              std::function<void(bool accepted)> decided) const {
    return {.title = translate(title),
            .message = message,
            .buttons = {translate(kCancel), translate(accept)},
            .onAnswer = [decided](int button, const std::string&) { decided(button == 1); }};
}

Dialog JavaSide::makeMessage(const Phrase& title, const std::string& message) const {
    return {.title = translate(title), .message = message, .buttons = {translate(kOk)}};
}

void JavaSide::defineDialogs() {
    defineAction("showAlertView", "(ILjava/lang/String;Ljava/lang/String;[Ljava/lang/String;)V",
                 [this](const List& alert) {
                     Dialog dialog{.title = alert[1].toText(), .message = alert[2].toText()};
                     for (const Value& title : alert[3].isNull() ? List{translate(kOk)} : std::get<List>(alert[3])) {
                         dialog.buttons.push_back(title.toText());
                     }
                     dialog.onAnswer = [this, serial = alert[0].toInt()](int button, const std::string&) {
                         reply("nativeClickedButtonAtIndex", serial, button);
                     };
                     dialogs_.show(std::move(dialog));
                 });
    defineAction("showInputDialog", "(Ljava/lang/String;Ljava/lang/String;)V", [this](const List& arguments) {
        const auto confirm = [this](int button, const std::string& input) {
            if (button == 1) reply("nativeInputDialogConfirmed", input);
        };
        dialogs_.show({.title = arguments[0].toText(),
                       .buttons = {translate(kCancel), translate(kOk)},
                       .input = arguments[1].toText(),
                       .onAnswer = confirm,
                       .selected = 1});
    });
    defineAction("queryExitGame", "()V", [this](const List&) {
        if (std::exchange(isAskingExit_, true)) return;
        dialogs_.show(makeQuestion(kQuitTitle, translate(kProgressKept), kQuit, [this](bool accepted) {
            isAskingExit_ = false;
            wantsExit_ = accepted;
        }));
    });
    defineAction("showGameLayerExitConfirm", "()V", [this](const List&) {
        dialogs_.show(makeQuestion(kLeaveTitle, translate(kProgressKept), kLeave, [this](bool accepted) {
            reply(accepted ? "nativeConfirmExitGameLayer" : "nativeCancelExitGameLayer");
        }));
    });
    defineAction(
        "showLicenses", "()V", [this](const List&) { dialogs_.show(makeMessage(kLicencesTitle, kLicences)); },
        kActivityClass);

    defineAction("showWaitingDialog", "()V", [this](const List&) { dialogs_.setWaiting(true); });
    defineAction("removeWaitingDialog", "()V", [this](const List&) { dialogs_.setWaiting(false); });
    defineAction("showLoadingAnimation", "()V", [this](const List&) { dialogs_.setLoading(true); });
    defineAction("hideLoadingAnimation", "()V", [this](const List&) { dialogs_.setLoading(false); });
    for (const char* name : {"networkUnAvailableNotify", "networkUnReachableNotify"}) {
        defineAction(name, "()V", [this](const List&) {
            dialogs_.showNotice({translate(kNoNetwork), kNoticeSeconds});
        });
    }
}

void JavaSide::defineHelp() {
    // The game asks for it on the start menu, but the controls are of use only once there is a cannon to work.
    KeyValueStore& store = profile_.getStore();
    defineAction("showFistHelpImage", "()V", [&store](const List&) { store.set(kOwesHelpKey, true); });
    defineAction("skChangeToPlayMode", "()V", [this, &store](const List&) {
        if (!store.get(kOwesHelpKey).toBool()) return;
        store.set(kOwesHelpKey, {});
        dialogs_.showNotice({.text = helpText_, .seconds = kHelpSeconds, .isLow = true});
    });
    // The desktop has keys enough to aim and to steer the hand at once, so it needs no modes.
    defineConstant("skChangeToMenuMode", "()V", {});
}

void JavaSide::definePurchases() {
    // The store is this dialog, so it is always in reach and needs no catalogue of its own.
    defineConstant("networkReachable", "()Z", true);
    defineConstant("sendProductInfoToJava", "(Ljava/lang/String;)V", {});

    defineAction("requestProductData", "(Ljava/lang/String;II)V",
                 [this](const List& arguments) { reply("nativeDidReceivedProducts", arguments[0].toText()); });
    defineAction("addPayment", "(Ljava/lang/String;)V", [this](const List& arguments) {
        replies_.push_back([this, productId = arguments[0].toText()] { offerPurchase(productId); });
    });
    defineAction("showRedeemView", "()V", [this](const List&) {
        Dialog view = makeMessage(kRedeemTitle, translate(kNoRedeem));
        view.onAnswer = [this](int, const std::string&) { reply("nativeRedeemFailed"); };
        view.owesAnswer = true;
        dialogs_.show(std::move(view));
    });
}

void JavaSide::offerPurchase(const std::string& productId) {
    std::istringstream record(vm_.callNative<std::string>(kBridgeClass, "nativeGetProductInfo", productId));
    Json::Value product;
    if (!Json::parseFromStream(Json::CharReaderBuilder(), record, &product, nullptr) || !product.isObject()) {
        reply("nativeDidFailedTransaction", productId);
        return;
    }
    const std::string name = nameOf(product, device_.language);
    Dialog offer = makeQuestion(
        kPurchaseTitle, name + '\n' + translate(kNothingCharged), kAccept, [this, productId](bool accepted) {
            reply(accepted ? "nativeDidCompleteTransaction" : "nativeDidFailedTransaction", productId);
        });
    offer.owesAnswer = true;
    dialogs_.show(std::move(offer));
}

}  // namespace host
