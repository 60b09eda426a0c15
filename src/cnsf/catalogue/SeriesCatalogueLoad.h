#pragma once
// The supervisor's series catalogue of a publication date loaded from its "|"-separated text file
// into YQ_CNSF_SERIES: every line is checked, and the rows of the first line's date are replaced
// only when no line has an error; otherwise the table stays as it was and every error is listed. A
// file without lines names no publication and is refused.

#include <QString>
#include <functional>

#include "generator/RunErrorList.h"
#include "session/register/LoadRun.h"

namespace cnsf {

struct CatalogueLoadHooks {
    std::function<void(int done, int total)> progress;  // the window's bar, at a user's pace
    std::function<bool()> cancelled;
};

// Tells the user how the load ended ("Carga Catalogo Finalizada Exitosamente", "Carga Catalogo
// Tiene Errores"); the errors go to 'errors', emptied first.
session::reg::LoadOutcome loadSeriesCatalogue(const QString& fileName, generator::RunErrorList& errors,
                                              const CatalogueLoadHooks& hooks = {});

}  // namespace cnsf
