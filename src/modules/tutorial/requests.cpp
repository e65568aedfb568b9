/*
 * Makes the tutorial's two gateway calls; neither passes anything beyond its request constant, and
 * neither acts on a reply.
 */
#include "modules/tutorial/requests.h"

#include "shell/gateway/AMFCollection.h"

namespace tutorial {

using shell::AMFCollection::newUser;
using shell::AMFCollection::OverNewS;

// Reply: { result } (ignored).
void requestOverNewS(shell::Gateway& gateway)
{
    gateway.call(shell::DastroObject(OverNewS), [](const platform::Value&) {});
}

void announceHelpNewUser(shell::Gateway& gateway)
{
    gateway.call(shell::DastroObject(newUser), nullptr);
}

} // namespace tutorial
