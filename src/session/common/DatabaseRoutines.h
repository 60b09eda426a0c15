#pragma once

class CommonDatabaseRoutines {
};
