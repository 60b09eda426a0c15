#pragma once
// The error list of a generator window: one row per holding a read step could not report (or
// reported with a warning), the newest first. It lives as long as its window and each read step
// empties it.

#include <QString>
#include <QStringList>
#include <deque>

namespace core {
class Query;
}

namespace generator {

struct ErrorRow {
    QString error;
    QString nemotecnico;
    QString emisor;
    QString instrumento;
    QString serie;
    QString modulo;
    QString moduloError;  // modulo + " : " + error, whole up to its column's width
};

class ErrorList {
  public:
    // 'errorWidth': the width of the Error column (B2 keeps 60 characters, the other files 250).
    explicit ErrorList(int errorWidth = 250) : errorWidth_(errorWidth) {}

    // The holding being read: its ticker, issuer, instrument and series go into every row added.
    void setHolding(const QString& nemotecnico, const QString& emisor, const QString& instrumento,
                    const QString& serie);
    void setHolding(const core::Query& positionRow);  // columns Nemotecnico, Emisor, Instrumento, Serie
    void Inserta_Errores(const QString& modulo, const QString& mensaje);
    void clear();  // the rows and the holding
    bool empty() const { return rows_.empty(); }
    const std::deque<ErrorRow>& rows() const { return rows_; }

  private:
    int errorWidth_;
    std::deque<ErrorRow> rows_;
    QString nemotecnico_, emisor_, instrumento_, serie_;
    QStringList columnsSeen_;  // kept alive, so a new execution's list never shares its address
    int columnIndexes_[4] = {-1, -1, -1, -1};
};

}  // namespace generator
