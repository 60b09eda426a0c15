#pragma once
// The work behind the two bracket maintainers: term bracket sets (brackets of n days, months or
// years whose end dates are chained from a reference date) and date bracket sets (brackets with a
// start date each). Each operation is one statement committed on its own, except a set delete,
// which removes the set and its brackets together or not at all. Every write is refused, with the
// run guard's message, while a run holds the session: it would join the run's transaction.

#include <QList>
#include <QPair>
#include <QString>

#include "core/DateTime.h"

namespace circular1512 {

struct BracketSet {
    QString codigo;
    QString descripcion;
};

struct TermBracket {
    QString codigoTramifica;
    QString codigoTramo;
    int itemOrden = 0;
    QString unidadMedida;  // "DIA", "MES" or "ANO"
    int nroDeVeces = 0;
};

struct DateBracket {
    QString codigo;
    QString codigoTramo;
    int orden = 0;
    TDateTime fechaDesde = 0;
};

// What both kinds of bracket set share: the sets themselves.
class BracketSetTable {
  public:
    virtual ~BracketSetTable() = default;
    virtual QList<BracketSet> sets() const = 0;
    // A code blank after trimming inserts nothing (false); the code is stored as typed. A
    // database error (a code already there) leaves the tables as they were, without a message.
    virtual bool insertSet(const QString& codigo, const QString& descripcion) = 0;
    virtual void modifySet(const QString& codigo, const QString& descripcion) = 0;
    // The set's brackets first, then the set, all or nothing; a database error is shown ("Error
    // SQL"). False when refused or failed.
    virtual bool deleteSet(const QString& codigo) = 0;
};

// The bracket sets of YQ_FIN_COD_TRAMOS and their brackets in YQ_FIN_DET_TRAMOS.
class TermBracketSets : public BracketSetTable {
  public:
    // Every set but those another module keeps (codes implying "GESTION" or "SUPERSBS").
    QList<BracketSet> sets() const override;
    QList<TermBracket> brackets(const QString& codigoTramifica) const;
    // The time units offered for a bracket: (unit code, description).
    QList<QPair<QString, QString>> timeUnits() const;

    bool insertSet(const QString& codigo, const QString& descripcion) override;
    void modifySet(const QString& codigo, const QString& descripcion) override;
    bool deleteSet(const QString& codigo) override;

    // The highest order of the set plus 1; 1 for a set without brackets. Gaps stay.
    int proposedOrder(const QString& codigoTramifica) const;
    // A blank code inserts nothing (false); the code is trimmed. A database error is shown
    // ("Error SQL") and gives false.
    bool insertBracket(const QString& codigoTramifica, const QString& codigoTramo, int itemOrden,
                       const QString& unidad, int nroDeVeces);
    // Nothing happens with a blank unit.
    void modifyBracket(const QString& codigoTramifica, int itemOrden, const QString& unidad, int nroDeVeces);
    // A database error is shown ("Error SQL"); false when refused or failed.
    bool deleteBracket(const QString& codigoTramifica, const QString& codigoTramo, int itemOrden);
};

// The date bracket sets of YQ_FIN_CALCE_FECHA and their brackets in YQ_FIN_CALCE_FECHA_DET.
class DateBracketSets : public BracketSetTable {
  public:
    QList<BracketSet> sets() const override;
    QList<DateBracket> brackets(const QString& codigo) const;

    bool insertSet(const QString& codigo, const QString& descripcion) override;
    void modifySet(const QString& codigo, const QString& descripcion) override;
    bool deleteSet(const QString& codigo) override;

    int proposedOrder(const QString& codigo) const;
    // As for term brackets: a blank code inserts nothing (false); the code is trimmed; a database
    // error is shown ("Error SQL") and gives false.
    bool insertBracket(const QString& codigo, const QString& codigoTramo, int orden, TDateTime fechaDesde);
    // The check of a modified bracket: the message to show ("Fecha Desde Incorrecta", "Orden
    // Incorrecto"), empty when the values may be written.
    static QString checkBracket(TDateTime fechaDesde, int orden);
    // Writes only values that pass the check; false otherwise (and when refused or failed, silently).
    bool modifyBracket(const QString& codigo, const QString& codigoTramo, int orden, TDateTime fechaDesde);
    bool deleteBracket(const QString& codigo, const QString& codigoTramo, int orden);
};

}  // namespace circular1512
