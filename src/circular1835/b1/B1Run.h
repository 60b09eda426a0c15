#pragma once
// What the steps of file B1 share: the inputs taken from the generator window, the state of one
// read step, the window's error list, and the steps the window's buttons start.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "caches/B1IdentityCaches.h"
#include "generator/GeneratorErrorList.h"
#include "generator/GeneratorReadStep.h"

#include "core/DateTime.h"

namespace core {
class Query;
class Ui;
class Progress;
}  // namespace core

namespace circular1835 {

// The generator window's controls as the steps read them: the common ones and B1's own.
struct B1FormInputs : generator::Inputs {
    TDateTime fechaTsa = 0;       // 0: not given
    bool filtroEmisores = false;  // "Emisores" ticked
    bool filtroInstrumentos = false;
};

// Statements the phases run for every holding, prepared once per run on the session's connection.
class B1Statements {
  public:
    // The statement of this text, prepared on first use and reset; bind and exec it for each holding.
    core::Query& consulta(const QString& sql);
    // Every statement's rows released: a step leaves none in progress on the connection.
    void libera();

  private:
    QHash<QString, std::shared_ptr<core::Query>> sentencias_;
};

// The positions pledged by a margin operation on the date, read once: the payment kind by the
// position's key. Few holdings are pledged, so their folios are kept apart and any other holding is
// answered without building its key.
class B1MarginPledges {
  public:
    explicit B1MarginPledges(QHash<QString, QString> kindByKey);
    // The payment kind of the pledge; "N" when the position is not pledged.
    QString kind(const QString& empresa, const QString& transaccion, const QString& folio, double item) const;

  private:
    QHash<QString, QString> kindByKey_;
    QSet<QString> folios_;  // trimmed
};

// The read step's run state (set up before the loop over the holdings).
struct B1RunState {
    qint64 pid = 0;  // the run id
    QString empresaUsuario;
    B1FormInputs form;
    // Lists of codes; they enter SQL only through core/db/InList.
    QStringList empresas;
    QStringList carteras;
    QStringList emisores;  // empty: no filter
    QStringList instrumentos;
    QStringList implicanciaCompra;  // the transactions implying "COMPRA"
    bool bImplicancia_BRVencidos = false;
    bool bImplicancia_AdminisMH = false;
    bool bModelo_RF = false;
    bool bParamEfectoPatri = false;
    bool bBusca_Equiv_Instrum = false;
    QStringList tiposValorizacion;  // parameter ('CIRC-1835', 'TASAMERC')
    bool bResult_TipoVal = false;
    QString sCodigo_Proceso_Deterioro;
    bool bProceso_TSA = false;
    QString sProceso_TSA;
    bool bSinProy = false;
    QString sClasificadora_Default;
    QString sCartera_BR;
    TDateTime dFecha_TasaSinCosto = 0;
    bool bCobertura = false;
    bool bEfectivo_Equiv = false;
    QString sClaseValorizacionDefault = QStringLiteral("XX");
    QString sEquiv_Identidad;
    bool bExisten_transacciones_en_Margen = false;
    std::shared_ptr<const B1MarginPledges> activosEnMargen;
    bool bPais_Universal = false;
    bool bTipCalce_Universal = false;
    bool bTipoCob_Universal = false;
    bool bBusca_Prohibiciones = false;
    // The fund-class and hedge registers could be opened: without them no holding has a class there.
    bool Flag_CLAFON = false;
    bool Flag_Cobertura = false;
    // A phase met a database error that ends the run (its transaction already rolled back and the
    // error shown): the loop stops after the current holding.
    mutable bool bTerminaPorErrorBD = false;
    int nodoCustodiable = 0;
    int nodoExcepcion = 0;
    int nodoNoCustodiable = 0;
    // Issuer types, instrument equivalences and custodies of the run (loaded before the loop).
    std::shared_ptr<B1IdentityCaches> cachesIdentidad = std::make_shared<B1IdentityCaches>();
    std::shared_ptr<B1Statements> sentencias = std::make_shared<B1Statements>();
};

// The window's error list is the generator frame's, its Error column 250 characters wide.
using B1Error = generator::ErrorRow;
using B1ErrorList = generator::ErrorList;

}  // namespace circular1835
