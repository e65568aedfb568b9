// Keys, conditions, position ids and levels arrive as text in server
// replies: no text may crash a lookup or a position computation, and a key
// is found only under its exact decimal text.
#include "data/ClientData.h"
#include "data/KeyText.h"
#include "data/PlayerStateAdd.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    if (const auto key = data::parseKeyText(text); key && data::keyText(*key) != text)
        std::abort();

    data::ClientData& hub = data::ClientData::shared();
    hub.getLight(text);
    hub.getLocalName(text);
    hub.findTeShu(text);
    hub.getFormationVOByID(text);

    // The first byte splits the rest into condition, position and level texts.
    const std::size_t cut = size > 0 ? bytes[0] % (size + 1) : 0;
    const std::string_view rest = text.substr(size > 0 ? 1 : 0);
    const std::string_view status = rest.substr(0, std::min(cut, rest.size()));
    const std::string_view position = rest.substr(status.size());
    data::PlayerStateAdd::getStateADD(status);
    data::PlayerVO player;
    player.statusID = std::string(status);
    player.hit = 2147483647;
    player.addedattackpower = 2147483647;
    player.localLevelArr.emplace_back("1", position);
    player.defend = player.speed = player.skill = player.body = 2147483647;
    player.localLevelArr.emplace_back(std::string(position), status);
    const int64_t total = int64_t {player.getLocalTotal(position)} + player.getLocalTotal(status);
    (void)total;
    return 0;
}
