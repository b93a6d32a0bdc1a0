/*
 * Defines the shared gate records, with intervals of 90 seconds, four minutes and three minutes.
 */
#include "foundation/RandomInTime.h"

namespace morvi::foundation {

const RandomInTime RandomInTime::SHOW_ADS("showAds", 90000);
const RandomInTime RandomInTime::WAIT_RATE_US("rateUsPopUp", 240000);
const RandomInTime RandomInTime::SHOW_LEADER_BOARD_MESSAGE("showLeaderBoardMessage", 180000);

}  // namespace morvi::foundation
