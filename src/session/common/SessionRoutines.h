#pragma once

class CommonSessionRoutines {
};
