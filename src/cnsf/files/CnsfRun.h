#pragma once
// What the RI and CI runs share: the company key, the file name, the supervisor's codes by
// equivalence, the series rule, the row errors of the process log and the end of a run.

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

#include "core/DateTime.h"
#include "generator/GaapClosing.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"

namespace core {
class AnsiTextFile;
class Database;
class Progress;
class Query;
}  // namespace core

namespace cnsf {

using generator::GaapClosing;

// One position of a run's selection, its columns by upper-case name (a column may be named by a
// parameter); the FECHA_ columns as TDateTime.
struct Position {
    QHash<QString, QVariant> columns;

    QString text(const char* name) const {
        return columns.value(QString::fromLatin1(name)).toString().trimmed();
    }
    double number(const char* name) const { return columns.value(QString::fromLatin1(name)).toDouble(); }
    TDateTime date(const char* name) const { return number(name); }
};
// The rows of an executed selection. Throws core::DbError.
QList<Position> readPositions(core::Query& query);

// The user's company's positions of the closing in both GAAP part-1 tables, united and ordered by
// the first column. 'half' selects one table's positions under its closing condition (alias z.);
// 'tag' ends its :empresa parameter: empty for YQ_GAAP_DPART1, "2" for YQ_GAAP_DAPART1. Throws
// core::DbError.
using Part1Half = QString (*)(const QString& gaapTable, const generator::RunCondition& closing,
                              const QString& tag);
QList<Position> selectGaapPart1(const GaapClosing& closing, Part1Half half);

// Credencial of the company's identity: character 1 is the company type, characters 2 to 5 the
// company key; empty when the identity has no row. Throws core::DbError.
QString companyCredential(const QString& empresa);
inline QString companyType(const QString& credencial) {
    return credencial.left(1);
}
inline QString companyKey(const QString& credencial) {
    return credencial.mid(1, 4);
}

// folder + prefix + company key + ddmm + "." + yy + company type (closing 31/03/2024, key A1234,
// prefix "RI": RI12343103.24A).
QString cnsfFileName(const QString& folder, const QString& prefix, const QString& credencial,
                     TDateTime cierre);

// The supervisor's code of the equivalence (process, object, code) at the date; false when there
// is none or it is empty.
bool equivalence(const QString& proceso, const QString& objeto, const QString& codigo, TDateTime fecha,
                 QString& equivalente);

// The series the supervisor knows a position by: for a series with descriptor ("S") the exchange
// series when the company reports by ISIN, else the "SERIEINS" equivalence of the ticker, else the
// descriptor's series; otherwise the equivalence, else the operation's own series.
struct SeriesSources {
    QString tipoInstrum;
    QString nemotecnico;
    QString serieBolsa;  // the descriptor's
    QString serie;       // the descriptor's
    QString serieUnicos;
};
QString supervisorSeries(const SeriesSources& s, TDateTime fecha);

// A position's series as the valuation engine describes it at the date: its descriptor and its
// coupon table (counted from 1), the maturity the table's last coupon gives.
struct PositionSeries {
    TReg_descriptor descriptor;
    TArray_Mem_Desarr cupones;
    TDateTime vencimiento = core::kNullDate;
};
// False, with the routine's module and text, when the descriptor or the coupon table cannot be
// loaded.
bool loadPositionSeries(const Position& p, double nominal, TDateTime fecha, PositionSeries& series,
                        QString& modulo, QString& texto);

// The supervisor's issuer key, type of value and series of a position.
struct SupervisorTitle {
    QString claveEmisor;
    QString tipoValor;
    QString serie;
};
SupervisorTitle supervisorTitle(const Position& p, const TReg_descriptor& descriptor, TDateTime fecha);

// A run of a CNSF file: its error report emptied, the lookups reading the caches until it ends.
class FileRunScope {
  public:
    FileRunScope();
    ~FileRunScope();
    FileRunScope(const FileRunScope&) = delete;
    FileRunScope& operator=(const FileRunScope&) = delete;

  private:
    QString valorizacion_;
};

// The conversion key ("Moneda_Caja" ...) of the type the closing picker shows; any other text
// keeps what the picker returned.
QString conversionKey(const QString& shown, const QString& returned);

// The GAAP closing picker over the D-PART1 closings; false when the user cancels.
bool pickGaapClosing(GaapClosing& closing, QString& shownType);

// A row problem into the process log, flagging the run's error report.
void rowError(const QString& folio, const QString& transaccion, const QString& mensaje, const QString& modulo,
              double item);

// The process log into the error report, previewed under the report's name when any was
// recorded.
void printRowErrors(const QString& reportName);

}  // namespace cnsf

namespace cnsf {

// How a file run ends: written and committed, ended by the user (a declined question or a stop),
// or failed on a database or file error (told, nothing of it kept).
enum class FileRunOutcome { Done, Declined, Stopped, Failed };

// A run's file and table replaced together: the replace question ("El archivo : <shown> ya
// existe..." titled 'title') when the file exists, then, inside one transaction, the table
// emptied, the body's rows and lines, and the file and the rows committed together. The body
// walks its positions with progress: false when the user stopped it; a core::DbError it throws
// fails the run, shown.
struct FileRunFrame {
    QString path;
    QString shownName;  // in the question
    QString title;
    QString table;
};
FileRunOutcome replaceFileAndTable(
    const FileRunFrame& frame, const std::function<bool(core::Database& db, core::AnsiTextFile& file)>& body);
// The progress of one position; false when the user asked to stop.
bool positionProgress(core::Progress& progress, const Position& p, int done);

}  // namespace cnsf
