// The league family's end-to-end fixture: the real client signed in on the
// web road against the stand-in server's demo world, with the big league's
// selection screen and frame at hand.
#pragma once

#include "harness/FamilyTest.h"

#include "modules/league/BigLeague.h"
#include "modules/league/LeagueSelect.h"
#include "shell/framework/FacadeCollection.h"

#include <gtest/gtest.h>

namespace league::roads {

class LeagueFamilyTest : public e2e::FamilyTest {
protected:
    LianSaiSelectFacade& select()
    {
        return dynamic_cast<LianSaiSelectFacade&>(shell::FacadeCollection::lianSaiSelect());
    }
    daLianSaiFacade& big()
    {
        return dynamic_cast<daLianSaiFacade&>(shell::FacadeCollection::daliansaiFacade());
    }
    // The big league's selection screen, its tree drawn.
    void openSelection()
    {
        const size_t before = countOf(3131);
        shell::FacadeCollection::startFacade(shell::FacadeCollection::lianSaiSelect().id());
        ASSERT_TRUE(
            waitFor([&] { return countOf(3131) > before && idle() && select().frame()->fix->length() > 0; },
                "the selection"));
        kit.stepFrames(2);
    }
};

} // namespace league::roads
