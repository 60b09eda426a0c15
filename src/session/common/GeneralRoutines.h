#pragma once

class CommonGeneralRoutines {
};
