#pragma once
// The common routines that read or write the database or talk to the user: holidays and business
// days, currencies and their rounding rules, process parameters, transaction implications, user
// rights, messages and the process log. Every statement runs on the program's one connection
// (dmBaseDatos().Conexion_BaseDatos) with bound values.
//
// The reference-data caches answer some of these questions while a run works from memory. The
// cache library is built on top of this one, so it plugs its look-ups in through the set...Cache()
// hooks below; without a hook the database answers.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "core/db/Query.h"

namespace core {
class Database;
class DbError;
}  // namespace core

// The shared query of the data module. A routine rebuilds its statement, runs it, reads it and
// closes it; preparing a new statement closes the one before, so a routine must not call another
// that uses this query while it still reads its own rows.
class SharedQuery {
  public:
    // A fresh statement on the program's connection; what was open before is closed first.
    core::Query& prepare(const QString& sql);
    // The statement prepared last; throws std::logic_error when there is none.
    core::Query& query();
    void close();
    bool isOpen() const { return query_.has_value(); }

  private:
    std::optional<core::Query> query_;
};

class CommonDatabaseRoutines {
  public:
    using HolidayTest = std::function<bool(const QString& division, TDateTime date)>;
    using ImplicationTest = std::function<bool(const QString& code, const QString& implication)>;
    // The adjusted value, or nothing when the cache holds no rule for the code.
    using CurrencyRounding =
        std::function<std::optional<double>(const QString& code, double value, TDateTime date)>;

    CommonDatabaseRoutines();

    // ---- Messages ----------------------------------------------------------------------------
    // "Número de errores: " with the count, one "Mensaje.........: " line per error, "Error SQL".
    void ShowError(const core::DbError& error);
    // ShowError's text, then the failing statement and the extra text, "Error en Base de Datos".
    // With no lines given the statement the error carries is shown.
    void ShowError_SQL(const core::DbError& error, const QStringList& sqlLines, const QString& extra);
    bool MensajeBox(const QString& sTitulo, const QString& sMensaje);  // always true
    bool DialogoBox(const QString& sTitulo, const QString& sMensaje);  // true on "Si"

    // ---- Process log -------------------------------------------------------------------------
    // Fecha, Folio, Transaccion, Item_Omd, Mensaje, Modulo.
    core::MemTable Tabla_Log;
    void Add_Log_Message(const QString& sFolio, const QString& sTransaccion, const QString& sMensaje,
                         const QString& sModulo, double fItem);

    // ---- Shared query and database helpers ---------------------------------------------------
    SharedQuery QRY_General;
    void Existe_Tabla_en_Base_de_datos(const QString& sDriver, const QString& sTabla, bool& ok, bool& existe,
                                       QString& sTitulo, QString& sMensaje);
    void pone_owner_MSSQL(QString& sTabla, bool& ok);
    bool pone_owner_MSSQL(QString& sTabla);
    // On SQL Server the owner check of a table before its statements; a failure was shown
    // ("Error en definicion de tabla ", titled "Sistema"). Other databases pass unchecked.
    bool tableOwnerChecked(QString& sTabla);
    // The start of the company's property period of that ROL in force at the session's reference
    // date (the latest start); the portfolio and the date are not used. False leaves the start alone.
    bool Existe_Rol_Cartera(const QString& sEmpresa, const QString& sCartera, const QString& sRol, TDateTime dFecha,
                            TDateTime& dFecha_Desde);
    void habilita_mapeo();
    // Takes the next folio of the counter of identity, entity, transaction and kind ("I" internal,
    // "P" pre-printed) in force at the date (the latest start): the counter advances by one and the
    // folio is the value before. ok is false when no counter applies. Runs in the caller's
    // transaction when one is open, so that a load undone gives its folios back.
    void Leer_Grabar_Folio(const QString& sIdentidad, const QString& sEntidad, const QString& sTransaccion,
                           const QString& sTipo_Folio, TDateTime dFecha, double& fFolio, bool& ok);

    // ---- Holidays and business days ----------------------------------------------------------
    // A holiday row of the division for the date's day and month, in its year or in every year (0).
    bool feriado(const QString& sCodigo_Division, TDateTime dFecha);
    TDateTime dia_habil_anterior(const QString& sCodigo_Division, TDateTime dFecha);
    // sDireccion "-": the date or the business day before it; anything else: the one after it.
    TDateTime dia_habil_antes_despues(const QString& sCodigo_Division, const QString& sDireccion,
                                      TDateTime dFecha);
    int diasHabiles(const QString& sCodigo_Division, TDateTime dFecha_Inicio, TDateTime dFecha_Termino);
    TDateTime suma_dias_habiles(const QString& sCodigo_Division, TDateTime dFecha_Origen, double fDias_Suma);
    TDateTime Resta_dias_habiles(const QString& sCodigo_Division, TDateTime dFecha_Origen, double fDias_Suma);

    // ---- Currencies and rounding rules -------------------------------------------------------
    int decimales_moneda(const QString& sCod_Moneda, TDateTime dFecha);
    void Leer_MonRedon(const QString& sCod_Moneda, TDateTime dFecha, QString& sTipo_Ajuste, int& iDecimales);
    double redondeo_moneda(const QString& sCod_Moneda, double fValor, TDateTime dFecha);
    void moneda_nacional(QString& sCod_Moneda);
    QString moneda_nacional();
    QString moneda_nacional_pais_Usuario(const QString& sPais);
    void moneda_nacional_pais_Usuario(const QString& sPais, QString& sCod_Moneda);
    void Pais_MonInd(const QString& sCodigo, QString& sPais, QString& sTitulo, bool& bEncontro,
                     QString& sMensaje);

    // ---- Process parameters (YQ_SYS_PARAM_PROCESO) ------------------------------------------
    void Busca_param_proceso(const QString& sProceso, const QString& sParametro, QString& sValor,
                             bool& bEncontro);
    bool Busca_param_proceso(const QString& sProceso, const QString& sParametro, QString& sValor);
    bool Existe_param_proceso(const QString& sProceso, const QString& sParametro, const QString& sValor);
    void Existe_param_proceso(const QString& sProceso, const QString& sParametro, const QString& sValor,
                              bool& bExiste);
    // Both write in a transaction of their own and commit it; inside a transaction the caller
    // left open they join it and leave its commit or rollback to the caller.
    void Graba_param_proceso(const QString& sProceso, const QString& sParametro, const QString& sValor);
    void Agrega_param_proceso(const QString& sProceso, const QString& sParametro, const QString& sValor);
    void Elimina_Param_proceso2(const QString& sProceso, const QString& sParametro);  // errors ignored

    // ---- Implications and rights -------------------------------------------------------------
    bool transaccion_implica(const QString& sTransaccion, const QString& sImplicancia);
    // The relation, system code and description of a transaction (YQ_SYS_TRANSACCION). An undefined
    // code gives false with the title and the message for the caller to show.
    bool Datos_Transaccion(const QString& sTransaccion, QString& sRelacion, QString& sCodigo_Sistema,
                           QString& sDescripcion, QString& sTitulo, QString& sMensaje);
    // " ( 'a','b' )" for pasting after IN, each code quoted by the one quoting helper; "('X')" when
    // no code carries the implication. New code binds transactionsWithImplication() instead.
    QString LLena_String_Implicancia(const QString& sImplicancia);
    QStringList transactionsWithImplication(const QString& implication);
    bool implicationInDatabase(const QString& code, const QString& implication);
    // The company is not read: rights belong to the profile.
    void valida_permiso(const QString& sEmpresa, const QString& sPerfil, const QString& sPrograma,
                        bool& bEjecuta, bool& bInserta, bool& bElimina, bool& bModifica);

    // ---- Cache hooks ---------------------------------------------------------------------------
    // The holiday test of a run working from the caches (Feriado_Mem); empty: the database.
    void setHolidayCache(HolidayTest test) { holidayCache_ = std::move(test); }
    // transaccion_implica's answer from the cached implications; empty: the database.
    void setImplicationCache(ImplicationTest test) { implicationCache_ = std::move(test); }
    // redondeo_moneda's rule while the rounding cache is loaded; empty: the database.
    void setCurrencyRoundingCache(CurrencyRounding rounding) { roundingCache_ = std::move(rounding); }

    // The holiday test the routines documented as asking the cache use.
    bool holidayFromCache(const QString& division, TDateTime date);

  private:
    struct RoundingRule {
        QString type;  // Tipo_Ajuste_Mon, trimmed; NULL reads as empty
        int decimals = 0;
    };
    // The code's rule in force at the date (the latest start on or before it); nothing when none.
    std::optional<RoundingRule> roundingRuleInDatabase(const QString& sCod_Moneda, TDateTime dFecha);
    // The cache while a valuation run has it loaded (sValorizacion_Proceso "SI"), else the database.
    bool holidayOfRun(const QString& division, TDateTime date);
    void writeParameter(const QString& sProceso, const QString& sParametro, const QString& sValor,
                        bool replace);

    HolidayTest holidayCache_;
    ImplicationTest implicationCache_;
    CurrencyRounding roundingCache_;
};
