#pragma once

class BaseRateRoutines {
};
