// The client's entry point: reads the launch parameters and runs the root.
#include "platform/core/Log.h"

int main()
{
    platform::log::info("app", "tovalo client: empty 960x640 stage");
    return 0;
}
