#pragma once
// The write step every generator window shares: the input checks, the file's name and the question
// before an existing one is replaced, the header, the detail records of the file's selection, each
// also kept in the as-written table, and the trailer. The file is written under a temporary name
// and replaces an earlier one only when complete, together with the as-written table: a failed or
// cancelled write leaves both as they were.

#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "generator/GeneratorFile.h"
#include "generator/GeneratorReadStep.h"
#include "core/RecordLayout.h"

namespace core {
class Progress;
class Ui;
class WorkTableWriter;
struct WorkTable;
}  // namespace core

namespace generator {

struct WriteRun {
    qint64 pid = 0;
    QString empresaUsuario;
    Inputs form;
    QStringList empresas;    // consolidated: the run's pairs; else the user's company
    QStringList carteras;    // consolidated: the run's pairs; else the portfolio
    QString carteraEmpresa;  // the portfolio whose client entity reports the file
    FileCompany company;     // the header's, from begin() on
};

// Whose identity the header reports: the client entity of the run's portfolio, or the user's
// company whatever the portfolio.
enum class HeaderCompany { PortfolioClient, UserCompany };

// A file's values of the skeleton.
struct WriteFile {
    QString caption;
    QChar letter;
    QString prefix;                                 // several letters in place of 'letter'
    QString dateFormat = QStringLiteral("yyMMdd");  // the period in the name, with 'prefix'
    const core::RecordLayout* header = nullptr;
    const core::RecordLayout* trailer = nullptr;
    HeaderCompany headerCompany = HeaderCompany::PortfolioClient;
    QString asWrittenTable;  // empty: the file keeps no as-written table
    QString missingPortfolio;
    QString missingDate = QStringLiteral("Seleccione Fecha Proceso");
    QString missingFolder;
    QString missingIdentity;
    QString ending = QStringLiteral(".TXT");  // a variant's own ending ("_Var.TXT")
    // The message of a file that cannot be opened: %1 its name (its path with namesPath).
    QString inUse = QStringLiteral("Archivo %1 esta siendo utilizado ...");
    bool namesPath = false;
    bool createdSaysExitosamente = true;  // the end message's "creado exitósamente", else "creado"
};

class WriteBody {
  public:
    virtual ~WriteBody() = default;
    // After the run's pairs, before the file is named: the file's own checks and loads. False: the
    // step stops (the body said why). Throws DbError.
    virtual bool prepare(const WriteRun&, core::Ui&) { return true; }
    virtual int count(const WriteRun& run) = 0;  // the selection's rows; throws DbError
    // The group letter of the file's name; by default that of the run's portfolio (consolidated:
    // of its pairs). Throws DbError.
    virtual QString groupLetter(const WriteRun& run);
    // After the as-written table was emptied, in the write's transaction. Throws DbError.
    virtual void begin(const WriteRun&) {}
    virtual void open(const WriteRun& run) = 0;  // the selection; throws DbError
    virtual bool next() = 0;                     // to its next row; throws DbError
    // The detail records of the current row through 'line' (none: the row is not reported), each
    // also inserted into the as-written table. False with 'error' when a record cannot be rendered
    // (a value that does not fit its field): the row is listed, the step goes on to the next and
    // writes no file. False with 'error' empty: the body said why and the step stops. Throws DbError.
    virtual bool write(const std::function<void(const QString&)>& line, QString& error) = 0;
    // The trailer's values beyond the record count (a family's totals of what was written).
    virtual void trailer(core::RecordValues& /*values*/) {}
    // The current row's holding in the error list, for a row write() could not render; by default
    // the row names none (its error names it).
    virtual void nameHolding(ErrorList& errores) const {
        errores.setHolding(QString(), QString(), QString(), QString());
    }
};

struct WriteOutcome {
    bool ok = false;
    QString archivo;                  // full path
    int registros = 0;                // detail records written
    Control foco = Control::Ninguno;  // the control a failed input check names
};

// The selection of a run's rows in the work table (alias with its dot), the names of its
// parameters ending in `suffix`.
Scope scopeOf(const WriteRun& run, const QString& prefix, const QString& suffix);
// How many rows a file's selection gives (its ORDER BY left out).
int countRows(const QString& sql, const core::Params& params);
// Each row's portfolio (the column named) joined to its unit-linked fund class as `cla`.
QString fundClassJoin(const QString& portfolioColumn);
// The portfolios priced by their voluntary-pension participation on the date parameter named.
QString pricedPortfolios(const QString& dateParam);

// The file's as-written copy: one prepared insert of its columns, each detail's values bound by
// position (a value the detail does not carry keeps the previous detail's); the fields isDate names
// bind as dates (none without it), a NULL value as NULL.
class AsWrittenInsert {
  public:
    AsWrittenInsert(const QString& table, const QStringList& columns,
                    const std::function<bool(const QString&)>& isDate = {});  // throws DbError
    ~AsWrittenInsert();
    AsWrittenInsert(const AsWrittenInsert&) = delete;
    AsWrittenInsert& operator=(const AsWrittenInsert&) = delete;

    void insert(const core::RecordValues& asWritten);  // throws DbError

    // The same row from values a file holds typed: each column by its position in 'columns', then
    // exec() inserts it. Throws DbError.
    void text(int column, const QString& value);
    void text(int column, QStringView value);  // the characters are bound before it returns
    void number(int column, double value);
    void date(int column, TDateTime value);  // as Query::bindDate binds it
    void exec();

  private:
    QStringList columns_;
    std::vector<char> isDate_;
    std::vector<QByteArray> names_;  // the table's names point into these
    std::unique_ptr<core::WorkTable> table_;
    std::unique_ptr<core::WorkTableWriter> writer_;
};

// The end message of a file written at 'path': "El archivo <name> ha sido creado exitósamente"
// (or "creado"), a line break, "en la carpeta: <folder>" ending in its separator.
QString fileCreatedMessage(const QString& path, bool exitosamente = true);

WriteOutcome runWriteStep(const WriteFile& file, const Inputs& form, bool bCierre, WriteBody& body,
                          core::Ui& ui, core::Progress& progress);

}  // namespace generator
