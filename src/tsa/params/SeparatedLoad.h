#pragma once
// What the separated-text loads of the adequacy test's parameter windows share: numbers written
// with "." or "," (a blank field reads 0), dates cut from fixed positions of their field, a code
// looked up in a general code list, and the template file offered for the user to fill.

#include <QList>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "core/DateTime.h"
#include "session/register/LoadNumber.h"
#include "session/register/LoadRun.h"

#include "core/QtForward.h"

namespace core {
class Database;
class MemTable;
}  // namespace core

namespace tsa::params {

// The field as a number of its kind: "." or "," before the decimals, blank 0; none when it is no
// number or one its kind cannot hold.
std::optional<double> loadNumber(const QString& field,
                                 session::reg::NumberKind kind = session::reg::NumberKind::amount());
// A tranche: a month of the projection, 1500 at most.
inline constexpr session::reg::NumberKind kTrancheNumber = session::reg::NumberKind::whole(4);
// The field as a date, dd?mm?yyyy when separated, else ddmmyyyy; none when it is no date.
std::optional<TDateTime> loadDate(const QString& field, bool separated);
// The code is a detail of the general code list.
bool isGeneralCode(const QString& codGeneral, const QString& code);
// The fixed-income ticker is in YQ_FIN_NEM_RFIJA.
bool isFixedIncomeTicker(const QString& ticker);
// The instrument is in YQ_FIN_INSTRUM.
bool isInstrument(const QString& code);

// The list separator of the desktop's regional settings: the first character of [intl] sList in
// the program's WIN.INI, ";" when there is none.
QChar regionalListSeparator();

// The file named in the edit, one leading and one trailing double quote dropped and the cleaned
// name written back; none, after telling the user and focusing the edit, when it is empty or no file.
std::optional<QString> takeLoadFileName(QLineEdit* fileEdit);

// A load whose rejected lines are listed and skipped: the file named in the edit (one leading and
// one trailing double quote dropped), the lines counted in the label, the good lines committed
// together at the end (a database error undoes them all), "Proceso Finalizado", then the list of
// rejected lines (module, text) exported under exportTitle. False when nothing was loaded.
struct ErrorListLoad {
    QString module;
    QString exportTitle;
    int fieldCount = 0;
};
bool loadWithErrorList(QWidget* window, QLineEdit* fileEdit, QLabel* counter, core::MemTable& errors,
                       const ErrorListLoad& load, const session::reg::LoadRun::LineLoad& line);
// The error list of such a load.
void defineErrorList(core::MemTable& errors);
// "Error al obtener <what>, linea : <n><suffix>".
QString lineError(const QString& what, int line, const QString& suffix);

struct TemplateLine {
    QStringList fields;
    // Every line but the last ends with a blank and a line break; the last one too unless false.
    bool endsWithBlank = true;
};
// Asks where to write the template (the dialog's title, the proposed file name) and writes its
// lines, the fields joined by the export separator.
void writeLoadTemplate(const QString& caption, const QString& dialogTitle, const QString& proposedName,
                       const QList<TemplateLine>& lines);

// The file name edit, the counter and the load and template buttons of a load with an error list.
struct LoadControls {
    QLineEdit* FilenameEdit = nullptr;
    QLabel* Lbl_Registro = nullptr;
    QPushButton* BtnTXT = nullptr;
    QPushButton* BtnGenera = nullptr;
};

class TFrmMatrizVersion;
// The load controls under the grid of a matrix window.
LoadControls addLoadControls(TFrmMatrizVersion* window);

// The load controls, their error list and their buttons wired to the window's load and template.
template <class Window>
void setUpLoad(Window* window) {
    defineErrorList(window->T_Errores);
    window->carga = addLoadControls(window);
    QObject::connect(window->carga.BtnGenera, &QPushButton::clicked, window,
                     [window] { window->BtnGeneraClick(); });
    QObject::connect(window->carga.BtnTXT, &QPushButton::clicked, window,
                     [window] { window->BtnTXTClick(); });
}

// Deletes the rows of the key, then inserts the values (key columns included).
void deleteAndInsert(core::Database& db, const QString& table, const QList<QPair<QString, QVariant>>& key,
                     const QList<QPair<QString, QVariant>>& values);

}  // namespace tsa::params
