#pragma once

class MaturityDateRoutines {
};
