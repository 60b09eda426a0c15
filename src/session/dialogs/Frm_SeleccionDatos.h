#pragma once
// The two-list choice of process parameters, "Selección de Parámetros": the distinct values of a
// column are offered on the left, the values already stored under (process key, parameter) stand
// chosen on the right; accepting replaces the stored values by the chosen ones, cancelling stores
// nothing. The process key is the run id as decimal text unless the caller gives its own.
//
// Table and column names and the extra conditions are written by the calling code (constants such
// as "YQ_FIN_INSTRUM" and " TIPO_EMPRESA = 'EMI'"), never taken from the user; names are checked and
// a name that is not one throws std::invalid_argument. The values stored are bound.
//
// Every routine returns true when the user accepted (an empty choice included).

#include <QStringList>

#include "session/dialogs/TwoListPicker.h"

class TFrm_SeleccionDatos : public session::TwoListDialog {
    Q_OBJECT
  public:
    explicit TFrm_SeleccionDatos(QWidget* parent = nullptr);
};

namespace session {

// Where the offered values come from: a table and an optional condition on its rows.
struct ValueSource {
    QString table;
    QString condition;  // SQL of the calling code, without WHERE; blank for every row
};

// The distinct texts of the column over the sources (united), without blanks, sorted.
QStringList distinctColumnValues(const QList<ValueSource>& sources, const QString& column);
// The values stored under (process key, parameter), sorted.
QStringList storedProcessValues(const QString& sProceso, const QString& sParametro);
// Replaces them in one transaction. Database errors reach the caller.
void replaceProcessValues(const QString& sProceso, const QString& sParametro, const QStringList& values);

// The dialog over those sources; true when accepted (and then stored).
bool chooseProcessValues(const QList<ValueSource>& sources, const QString& column,
                         const QString& sProceso, const QString& sParametro);

// The run id as the process key.
QString runProcessKey();

}  // namespace session

namespace Frm_SeleccionDatos {

bool SeleccionParametros(const QString& sTabla, const QString& sCampo, const QString& sCondicion,
                         const QString& sParametro);
// The column's values in either table, each filtered by its condition.
bool SeleccionParametrosMult(const QString& sTabla1, const QString& sTabla2, const QString& sCampo,
                             const QString& sParametro, const QString& sCondicion1,
                             const QString& sCondicion2);

}  // namespace Frm_SeleccionDatos

// The same dialog under the unit name some callers use; the five-argument form stores under the
// caller's own process key.
namespace Parametros_Selecion {

bool SeleccionParametros(const QString& sTabla, const QString& sCampo, const QString& sCondicion,
                         const QString& sParametro);
bool SeleccionParametros(const QString& sTabla, const QString& sCampo, const QString& sCondicion,
                         const QString& sProceso, const QString& sParametro);

}  // namespace Parametros_Selecion
