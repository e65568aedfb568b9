// The request codes: the numeric processCode of each request envelope.
// A request code and a reply's result are separate spaces: request 255
// (register an own account) has nothing to do with gateway error 255.
#pragma once

#include <cstdint>
#include <string_view>

namespace shell::AMFCollection {

// The one remote method of every request.
inline constexpr std::string_view MAIN = "mainProcess.mainProcessMsg";

inline constexpr uint32_t LoginIn = 15; // sign in with an own account
inline constexpr uint32_t RegisterId
    = 255; // register an own account (the change-password screen sends it too); second name `regisetId`
inline constexpr uint32_t CreatTeam = 1025; // create the club
inline constexpr uint32_t ZellLoginID
    = 1050; // sign in through the social web platform (`openid` and `sessionKey` of the launch)
inline constexpr uint32_t newUser = 1055; // tutorial step marker: the tutorial passes no success handler, so
                                          // the code is only broadcast as "new_Step" and never sent
inline constexpr uint32_t kuaikebangding
    = 2007; // bind a guest account to a registered account name (settings)
inline constexpr uint32_t OverNewS = 3072; // end the tutorial
inline constexpr uint32_t MainBtnID = 30; // state of the main screen's buttons
inline constexpr uint32_t TitleId = 2002; // title-bar club summary
inline constexpr uint32_t TaskList = 3070; // mission list
inline constexpr uint32_t TaskGet = 3071; // claim a mission reward
inline constexpr uint32_t OlinePackge = 3073; // online-time gift state
inline constexpr uint32_t GetOlinePackge = 3074; // claim the online-time gift
inline constexpr uint32_t OlineListID = 3076; // online-time gift list
inline constexpr uint32_t NLshuaxinID = 3113; // apply the periodic energy top-up
inline constexpr uint32_t PlayersList = 1027; // own squad list
inline constexpr uint32_t AddPlayersNum = 1028; // raise the squad cap
inline constexpr uint32_t PlayersDetail = 1029; // one player's detail
inline constexpr uint32_t AddBody = 1030; // refill a player's stamina
inline constexpr uint32_t ZhuanJiaJiJiu = 1042; // treat an injured player
inline constexpr uint32_t QiuYuanqianghuaID = 1065; // special-training state of a player
inline constexpr uint32_t QYqianghuaID = 1066; // special-train a player
inline constexpr uint32_t QiuYuanchuanchengID = 1067; // inheritance state of a player
inline constexpr uint32_t QYchuanchengID = 1068; // pass attributes from one player to another
inline constexpr uint32_t QiuDuiXuanYanID = 1069; // set the club's declaration
inline constexpr uint32_t BufflistId = 3017; // buff list of a club (also sent by subsystems 8 and 12)
inline constexpr uint32_t GoodsUseId = 3018; // check before using an item
inline constexpr uint32_t KillPlayer = 3022; // release a player
inline constexpr uint32_t StoragelistId = 3040; // warehouse list
inline constexpr uint32_t StorageUseId = 3041; // use a warehouse item
inline constexpr uint32_t NengLiangAddID = 3042; // energy items owned
inline constexpr uint32_t QiuYuanXunHuaID = 3110; // give a player a pep talk
inline constexpr uint32_t WeiZhixunLianID = 4003; // position-training state of a player
inline constexpr uint32_t WZxunLianID = 4004; // train a player for a position
inline constexpr uint32_t GetFormationStrongInfo = 1045; // strengthening data of one formation
inline constexpr uint32_t StrongFormation = 1046; // strengthen a formation by one level
inline constexpr uint32_t FormationStrong
    = 1047; // formations of a club with their levels (also sent by subsystem 8)
inline constexpr uint32_t kezhiLookID = 1062; // counter-formation study list
inline constexpr uint32_t keZhiqiangHuaID = 1063; // study a counter-formation one level further
inline constexpr uint32_t Tactics = 2000; // current formation, line-up and tactics
inline constexpr uint32_t PreserveTactics = 2001; // save the line-up
inline constexpr uint32_t tacticsStudyID
    = 3080; // tactics-study state of a club (also sent by subsystems 6 and 8)
inline constexpr uint32_t studyID = 3081; // study a tactic one level further
inline constexpr uint32_t theEnemyId = 1031; // opponent list
inline constexpr uint32_t theEnemyDetailId
    = 1032; // detail of a club (also sent by subsystem 6 for the own club)
inline constexpr uint32_t BeginKill = 1033; // play a match against a club (also sent by subsystem 6)
inline constexpr uint32_t OverFriend = 3063; // end a friendship from a club's detail page
inline constexpr uint32_t ShiJiePaiMing = 1036; // world ranking page
inline constexpr uint32_t DengJiPaiMing = 1037; // level ranking page
inline constexpr uint32_t ShenJiaPaiMing = 1038; // club-worth ranking page
inline constexpr uint32_t ZongHePaiMing = 1039; // overall ranking page
inline constexpr uint32_t ZiChanPaiMing = 1040; // assets ranking page
inline constexpr uint32_t BaoMing = 1051; // daily league sign-up
inline constexpr uint32_t RiChangLianSai = 1052; // daily league state
inline constexpr uint32_t PVPLianSaiSaiCheng = 1053; // daily league fixtures page
inline constexpr uint32_t PVPLianSaiJiFenBang = 1054; // daily league points table
inline constexpr uint32_t BeiSaiBaoMing = 1059; // daily cup sign-up
inline constexpr uint32_t BeiSaiSaiCheng = 1060; // daily cup bracket page
inline constexpr uint32_t BeiSaiZhanShi = 1061; // daily cup screen state
inline constexpr uint32_t BenLunBiSaiID = 3130; // big league: fixtures of the current matchday
inline constexpr uint32_t DLSSelect = 3131; // big league selection screen
inline constexpr uint32_t QiuYuanshujvID = 3132; // big league: player statistics
inline constexpr uint32_t LijieshujvID = 3133; // big league: past seasons
inline constexpr uint32_t BiSaiguiZeID = 3134; // big league: rules and schedule
inline constexpr uint32_t DaLianSaiTitleID = 3135; // big league: header information
inline constexpr uint32_t JiFenBangID = 3136; // big league: points table
inline constexpr uint32_t SignlistId = 3020; // signing market list
inline constexpr uint32_t SignId = 3021; // sign a player from the market
inline constexpr uint32_t kaPianDuiHuanID = 3090; // premium-card exchange state
inline constexpr uint32_t DuiHuanID = 3091; // exchange premium-card fragments for a player
inline constexpr uint32_t JiShouID = 3100; // consignment market page
inline constexpr uint32_t GouMaiID = 3101; // buy on the consignment market
inline constexpr uint32_t YongHujsID = 3102; // own consignments and items that can be put up for sale
inline constexpr uint32_t QuXiaoID = 3103; // withdraw a consignment
inline constexpr uint32_t MaiChuID = 3104; // put an item up for sale
inline constexpr uint32_t QiuTanID = 4007; // scout screen state
inline constexpr uint32_t QiuTanRewardID = 4008; // rewards of a scout
inline constexpr uint32_t QiuTanGetRewardID = 4009; // claim a scout reward
inline constexpr uint32_t RequestSponsorList = 3010; // sponsor list
inline constexpr uint32_t SigeSponsor = 3011; // sign a sponsor
inline constexpr uint32_t GetSponsorshipFee = 3012; // collect one sponsor's fee
inline constexpr uint32_t GetAllSponsorshipFee = 3013; // collect every sponsor's fee
inline constexpr uint32_t requestStadium = 3030; // own stadium state
inline constexpr uint32_t buildingLevelUp = 3031; // build or upgrade the facility on a site
inline constexpr uint32_t getBuildingGold = 3032; // collect the income of one facility (own or a friend's)
inline constexpr uint32_t oneKeyGetBuildingGold = 3033; // collect the income of every facility
inline constexpr uint32_t GetFriendStadium = 3034; // a friend's stadium
inline constexpr uint32_t StealFriendGlod = 3035; // take income from one facility of a friend
inline constexpr uint32_t haoyoutouquID = 3037; // take income from every facility of a friend
inline constexpr uint32_t BuyEither = 3050; // shop offers of one tab
inline constexpr uint32_t BuyItem = 3051; // buy a shop item
inline constexpr uint32_t QiangzhengID = 4001; // price of forcing the collection of sponsor fees
inline constexpr uint32_t QiangzhengJieguoID = 4002; // force the collection of sponsor fees
inline constexpr uint32_t lookNewsId = 1034; // open one message (also the stored match report)
inline constexpr uint32_t newsId = 3001; // message list of one kind
inline constexpr uint32_t GetTuiJianFriend = 3036; // recommended friends
inline constexpr uint32_t AllFriend2 = 3038; // friend list of the stadium's friend drawer
inline constexpr uint32_t AllFriend = 3060; // friend list of the main screen's friend drawer
inline constexpr uint32_t SeachFriend = 3061; // search for a club to befriend
inline constexpr uint32_t AddFriend = 3062; // add a friend
inline constexpr uint32_t TongyiId = 3064; // accept or refuse a friend request
inline constexpr uint32_t ZellyaoqingID = 3120; // invitation state
inline constexpr uint32_t Zellyoaqingjiangli = 3121; // claim an invitation reward
inline constexpr uint32_t XinWenxinwenTitleID = 3140; // mailbox: news titles
inline constexpr uint32_t XinWenxinwenNeirongID = 3141; // mailbox: one news item
inline constexpr uint32_t XinWenjiangliTitleID = 3142; // mailbox: reward letter titles
inline constexpr uint32_t XinWenjiangliNeirongID = 3143; // mailbox: one reward letter
inline constexpr uint32_t XinWenjiangliLingquID = 3144; // mailbox: claim a reward letter
inline constexpr uint32_t VipId = 21; // VIP screen state
inline constexpr uint32_t ZellglimraID = 25; // premium-membership screen state
inline constexpr uint32_t glimraGETID = 26; // claim a premium-membership reward
inline constexpr uint32_t AwardId = 1043; // claim today's login award
inline constexpr uint32_t LoginAwardId
    = 1044; // login-award state (subsystem 4 also sends it right after sign-in)
inline constexpr uint32_t LivenessId = 1048; // liveness tasks and points
inline constexpr uint32_t LivenessAwardId = 1049; // claim a liveness reward
inline constexpr uint32_t HuoDongListID = 1056; // activity list
inline constexpr uint32_t HuoDongMessageID = 1057; // one activity's detail
inline constexpr uint32_t HuoDongLingquID
    = 1058; // claim an activity reward (the first-charge and VIP screens send it too)
inline constexpr uint32_t ChongZhiList = 2005; // recharge offers
inline constexpr uint32_t chongzhichaxun = 2010; // query a recharge order
inline constexpr uint32_t buchanghuoDongMessageID = 3111; // compensation activity detail
inline constexpr uint32_t buchangLingquID = 3112; // claim a compensation
inline constexpr uint32_t SevenDaysRewardID = 3150; // seven-day road state of one day
inline constexpr uint32_t SevenDaysRewardGetID = 3151; // claim a seven-day road reward
inline constexpr uint32_t MainFace = 250; // sent by no module
inline constexpr uint32_t JiJiu = 1041; // sent by no module
inline constexpr uint32_t regisetId = 255; // second name of RegisterId; senders use RegisterId

} // namespace shell::AMFCollection
