/*
 * Copies fourteen fields into one array, from STlv at 0 to GKlv at 13.
 */
#include "data/records/Playernature.h"

namespace data {

std::array<int32_t, 14> Playernature::getSiteArray() const noexcept
{
    return {STlv, AMRlv, AMLlv, AMClv, MRlv, MLlv, MClv, DMClv, WBRlv, WBLlv, DRlv, DLlv, DClv, GKlv};
}

} // namespace data
