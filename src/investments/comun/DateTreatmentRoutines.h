#pragma once

class DateTreatmentRoutines {
};
