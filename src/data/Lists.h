// The accessor class of every static table, named after its record with the
// suffix List, as the game names them. All but the star table share one pattern.
#pragma once

#include "data/StarList.h"
#include "data/TableList.h"
#include "data/records/AllRecords.h"

namespace data {

using PlayernatureList = TableList<Playernature>;
using FormationsiteList = TableList<Formationsite>;
using ItemsList = TableList<Items>;
using BuffsList = TableList<Buffs>;
using CreateList = TableList<Create>;
using VipviewList = TableList<Vipview>;
using LoginrewordList = TableList<Loginreword>;
using ActivitytaskList = TableList<Activitytask>;
using LineupsiteList = TableList<Lineupsite>;
using LightList = TableList<Light>;
using TacticsList = TableList<Tactics>;
using ConvertplayerList = TableList<Convertplayer>;
using GlimraList = TableList<Glimra>;
using InviterewardList = TableList<Invitereward>;
using FormationstrengkezhiList = TableList<Formationstrengkezhi>;
using KezhidescList = TableList<Kezhidesc>;
using LeaguerewordList = TableList<Leaguereword>;
using LeaguestartList = TableList<Leaguestart>;
using PvpcupweekrewardList = TableList<Pvpcupweekreward>;
using SiteList = TableList<Site>;
using SponsorList = TableList<Sponsor>;
using BuildingList = TableList<Building>;
using TaskinfoList = TableList<Taskinfo>;
using FormationstrengList = TableList<Formationstreng>;
using PvpmonthrewardList = TableList<Pvpmonthreward>;
using PvprankrewardList = TableList<Pvprankreward>;
using ActivityrewardList = TableList<Activityreward>;
using PvpcuprankrewardList = TableList<Pvpcuprankreward>;
using TeshubuffList = TableList<Teshubuff>;
using OpenpanlList = TableList<Openpanl>;

} // namespace data
