#pragma once

class FlowReuseRoutines {
};
