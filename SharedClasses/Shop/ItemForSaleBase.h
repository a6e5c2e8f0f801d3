#pragma once

#include <string>
#include <vector>

#include "SharedClasses/Menus/TutorialConfirmLayer.h"
#include "SharedClasses/Shop/goodInfo.h"
#include "engine/scene/Menu.h"

class GameApplicationBase;
class ItemForSaleBase;

/// What the cells of the shop know of the grid that holds them.
class ItemForSaleDelegate {
public:
    using Cells = std::vector<engine::Ref<ItemForSaleBase>>;

    /// The node that takes the cells' buttons.
    virtual engine::Node* gridNode() = 0;
    virtual int getJackMoney() { return 0; }
    virtual void zeroJackMoney() {}
    virtual bool touchOrClick() { return false; }
    virtual engine::Node* parentLayer() { return nullptr; }
    virtual bool getIsBuying() { return false; }
    virtual void setIsBuying(bool buying) {}
    virtual int get_ItemType() { return 0; }
    virtual int get_ShopNmu() { return 1; }
    virtual const Cells* get_itemArray() { return nullptr; }
    virtual engine::Point get_ShopPoint() { return {}; }

protected:
    ~ItemForSaleDelegate() = default;
};

/// The cell of one good. It is not in the scene itself: it puts a button into the grid, which owns it, and answers a
/// press by starting a payment or, for a prop that costs gems, by granting it on the spot.
class ItemForSaleBase : public engine::Object {
public:
    /// Takes its open prompt along.
    ~ItemForSaleBase() override;

    void initWithData(const goodInfo& good, ItemForSaleDelegate* delegate);
    /// Builds the cell's button and sets `menu_`. Every subclass has to; this one reports an assertion.
    virtual void draw();
    void clickItem();

    /// Starts the payment.
    virtual void ApplyingToPurchase();
    /// The place for a question before the payment; this edition asks none.
    virtual void ConfirmInterfaceUI() { ApplyingToPurchase(); }
    void bulletItemBuy();
    void itemBuyOk();
    /// Closes the prompt.
    void itemBuyNo();
    /// Opens a box over the play scene. With `localise` the text is a key; without `onCancel` there is one button.
    void showPrompt(const std::string& text, bool localise, const std::string& confirmCaption,
                    const std::string& cancelCaption, TutorialConfirmLayer::Handler onConfirm,
                    TutorialConfirmLayer::Handler onCancel);

    virtual void selectorProtocolRetain() { retain(); }
    virtual void selectorProtocolRelease() { release(); }

    // Hooks that have no effect in this edition.
    virtual void changeMoney(float amount) {}
    bool checkReachability() const { return true; }
    void showAlertView() {}
    void didCompleteTransactionAndVerifySucceed() {}

    const std::string& getItemTag() const { return itemTag_; }
    void setItemTag(std::string productId) { itemTag_ = std::move(productId); }
    const goodInfo& getItemData() const { return good_; }
    void setItemData(const goodInfo& good) { good_ = good; }
    ItemForSaleDelegate* getDelegate() const { return delegate_; }
    void setDelegate(ItemForSaleDelegate* delegate) { delegate_ = delegate; }
    engine::Node* getShopLayer() const { return shopLayer_; }
    void setShopLayer(engine::Node* layer) { shopLayer_ = layer; }
    /// The shade behind a question before the payment.
    engine::LayerColor* getConfirmLayer() const { return confirmLayer_; }
    void setConfirmLayer(engine::LayerColor* layer) { confirmLayer_ = layer; }
    GameApplicationBase* getAppDelegate() const { return appDelegate_; }
    void setAppDelegate(GameApplicationBase* application) { appDelegate_ = application; }

protected:
    /// Holds the cell's button; the grid owns it.
    engine::Menu* menu_ = nullptr;
    /// The size of the button's pressed face.
    engine::Size pressedSize_;

private:
    /// A prompt whose one button closes it.
    void showNotice(const std::string& text, bool localise = true);
    void grantGemProp();

    goodInfo good_;
    std::string itemTag_;
    ItemForSaleDelegate* delegate_ = nullptr;
    engine::Node* shopLayer_ = nullptr;
    engine::Ref<engine::LayerColor> confirmLayer_;
    GameApplicationBase* appDelegate_ = nullptr;
    engine::Ref<TutorialConfirmLayer> prompt_;
};
