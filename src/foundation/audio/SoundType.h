#pragma once

#include "platform/core/Enum.h"

namespace dewdrop {

/// Every sound and tune, by its key in the sound table. `mao` to `huli` are the characters' voices.
DEW_ENUM(SoundType, click1, click2, click3, click4, eatFood1, eatFood2, CEEat, ChangeClothes,
         changeWeather, openDoor, openBanshi, closeBanshi, compoundFood, clickLight, mao, lu, shizi,
         tuzi, houzi, niao, hema, gou, zhu, yang, baozi, banma, niu, kaola, xiongmao, bianfu, lang,
         songshu, qie, huli, none, openChouTi, closeChouTi, addCoffee, huaZhuang, dropWater, huasa,
         eraser, waterPool, BackBtn, PutInTrash, getCoin, confirm, closeConfirm, openConfirm,
         wrongNum, unlockFurniture, putFurniture, toiletPaper, pressCam, openShelf, closeShelf,
         inWater, seeding, grow, manure, water, coffeeMechine, collectLtool, drink, flower,
         backClick, dressConfirm, dressEmpty, praise1, praise2, praise3, praise4, dressUpClothes,
         switchTitle, bgMusic, clickEgg13, clickEgg24, eggHatchFin, clickFoodBtn, closeFoodPanel,
         kaixin1, kaixin2, clickCloseBtn = 83, coinBuy, showNGEgg, clickFairyCabinBtn,
         coinNotEnough, clickWheelCoinBtn, wheelCoinDoRotate, clickMiniGameBtn, congratsReward,
         washHand, bath, toilet, runningMachine, enterDressUpPanel, sleep, jumpWithPet, touchPet,
         feedPet, playMusic, rocking_horse, canCombin, canNotCombin, combinSucceed, trampoline,
         waterPlant, rockingChair, drinkTea, eatFood, divingTower, pickUpTrash, yardSeeding,
         doHarvest, swingTree, slideBoard, toyPlane, bringFairy, jump, failPanel, winPanel,
         retryBtn, jumpCollectCoin, receiveCoin, seleFairylBtn, confirmSeleFairy, paintBg,
         clickBrush, clickColor, switchColorType, floodFill, paintFinished, picCreatInScene,
         catchThingBg, catchStuff, searchThingBg, cdBg, searchRight, searchWrong, openFurnGiftBox,
         showFurnGftBox, showOpenEggPanel, unlockDoor, jumpGameBg, catchRock)

} // namespace dewdrop
