#pragma once

class DayCountRoutines {
};
