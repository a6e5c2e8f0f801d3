#include "Classes/Shell/GameCtrl.h"
#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "engine/Engine.h"
#include "libs/Orchelle/GXReusablePool.h"
#include "libs/Orchelle/GXScene.h"
#include "tests/support/HostFixture.h"

using namespace engine;

namespace {

constexpr char kNet[] = "FishNetActor1";

class Actors : public HostFixture {
protected:
    void SetUp() override {
        setUpScreen();
        GXGameController::setSharedGame(new GameCtrl);
        ActorFactoryBase::registerAllActorType();
    }

    GXScene* enterScene() {
        const auto scene = makeRef<GXScene>();
        scene->initWithDef("");
        GameCtrlBase::sharedGame()->setCurScene(scene);
        return scene;
    }
};

TEST_F(Actors, OnlyRegisteredClassesAreBuiltAndOnlyInAScene) {
    EXPECT_EQ(ActorFactoryBase::create(kNet), nullptr);
    enterScene();
    for (const char* name : {"ShellActor", "SwirlBulletActor", "Teapot"}) {
        EXPECT_EQ(ActorFactoryBase::create(name), nullptr) << name;
    }
    EXPECT_EQ(ActorFactoryBase::create("FishNetActor10")->getName(), "FishNetActor10_10");
    BaseActor* shark = ActorFactoryBase::create("SharkActor");
    EXPECT_EQ(shark->getName(), "SharkActor_11");
    EXPECT_EQ(shark->getBaseActorTypeId(), 11011);
}

TEST_F(Actors, AnActorRemovedTwiceIsHandedOutOnceAndIsDrawnAgain) {
    GXScene* scene = enterScene();
    BaseActor* net = ActorFactoryBase::create(kNet);
    net->setGroup("Nets");
    scene->addActor(net);
    EXPECT_EQ(scene->getActor(net->getName()), net);

    net->removeSelfFromScene();
    net->removeSelfFromScene();
    EXPECT_TRUE(scene->getActors("Nets").empty());
    EXPECT_EQ(net->getSprite()->getParent(), nullptr);

    EXPECT_EQ(ActorFactoryBase::create(kNet), net);
    EXPECT_NE(ActorFactoryBase::create(kNet), net);
    net->setZOrder(100);
    scene->addActor(net);
    EXPECT_EQ(net->getSprite()->getParent(), net->getParentBatchNode());
    EXPECT_EQ(net->getSprite()->getZOrder(), 100);
}

TEST_F(Actors, AnActorLeavesPlayOnlyWhenWhollyOffScreen) {
    enterScene();
    BaseActor* net = ActorFactoryBase::create(kNet);
    const float margin = net->getKSprite()->getSize().width / 2;
    for (const auto& [beyond, stays] : {std::pair(margin - 1, true), std::pair(margin + 1, false)}) {
        net->setPosition(visibleRect().bottom() - Point(0, beyond));
        net->BaseActorBase::update(0);
        EXPECT_EQ(net->getIsAlive(), stays);
    }
}

TEST_F(Actors, AnActorMayOutliveItsSceneAndItsPool) {
    const Ref<BaseActor> net = (enterScene(), ActorFactoryBase::create(kNet));
    GXGameController::currentScene()->addActor(net);
    ActorFactoryBase::cleanAllRes();
    enterScene();
    wait(0.1);
    EXPECT_EQ(net->getScene(), nullptr);
    net->removeSelfFromScene();
}

TEST_F(Actors, CleaningKeepsOneFreeActorAndRemovingKeepsThePool) {
    enterScene();
    for (BaseActor* net : {ActorFactoryBase::create(kNet), ActorFactoryBase::create(kNet)}) {
        net->removeSelfFromScene();
    }
    ActorFactoryBase::cleanRes();
    EXPECT_EQ(ActorFactoryBase::getPool(kNet)->getFreeCount(), 1u);
    ActorFactoryBase::removeResByKey(kNet);
    EXPECT_EQ(ActorFactoryBase::getPool(kNet)->getFreeCount(), 0u);
    EXPECT_NE(ActorFactoryBase::create(kNet), nullptr);
}

}  // namespace
