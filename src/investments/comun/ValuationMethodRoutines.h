#pragma once

class ValuationMethodRoutines {
};
