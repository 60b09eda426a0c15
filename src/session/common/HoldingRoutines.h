#pragma once

class CommonHoldingRoutines {
};
