#include "circular1835/b7/B7Derivations.h"

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/CountedSelection.h"
#include "generator/GeneratorErrorList.h"
#include "core/Progress.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Empresas_Holding.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"

namespace circular1835::b7 {

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

const QString kSVS = QStringLiteral("SVS-1835");

}  // namespace

B7Derivations::B7Derivations(TDateTime fecha, bool otrcla, generator::ErrorList& errores)
    : fecha_(fecha), otrcla_(otrcla), errores_(errores) {
    const auto& menu = DM_Variables_Menu();
    origenClasif_ = DM_Ayuda_Tipo_Empresas().Default_TipEmp(menu.sEmpresa_Usuario, menu.fItem_Dir_Usuario,
                                                            QStringLiteral("AGENCIACLA"));
}

QString B7Derivations::equivalence(const QString& proceso, const QString& objeto, const QString& codigo,
                                   bool* found) {
    QString equiv;
    bool encontro = false;
    DM_FuncionesMemory().Busca_Equivalencia_Mem(proceso, objeto, codigo, fecha_, equiv, encontro);
    if (found)
        *found = encontro;
    return encontro ? equiv.trimmed() : QString();
}

bool B7Derivations::operacion(const B7Contract& c, const B7CounterpartyTexts& t, B7Derived& d) {
    bool found = false;
    d.tipoOperacion = equivalence(kSVS, QStringLiteral("TRANSAC"), c.transaccion, &found);
    if (!found) {
        errores_.Inserta_Errores(
            t.moduloTransac,
            QStringLiteral("No existe Código de Equivalencia Para Transaccion ;") + c.transaccion);
        return false;
    }
    auto& mem = DM_FuncionesMemory();
    const double item = mem.default_direccion_Mem(c.contraparte, fecha_);
    d.pais.clear();
    mem.Pais_Para_CodGeo_Mem(mem.Codigo_Geo_IdDir_Mem(c.contraparte, item), d.pais);
    d.pais = d.pais.trimmed();
    if (d.pais.isEmpty()) {
        QString texto = QStringLiteral("No existe Pais,para Contraparte ") + c.contraparte +
                        QStringLiteral("  Folio :") + c.folio;
        if (t.paisConItem)
            texto += QStringLiteral(" Item ;") + QString::number(c.item);
        errores_.Inserta_Errores(QStringLiteral("Datos Contraparte : "), texto);
        return false;
    }
    d.nacionalidad = equivalence(kSVS, QStringLiteral("PAISES"), d.pais);
    if (d.nacionalidad.isEmpty()) {
        errores_.Inserta_Errores(t.moduloPaises,
                                 QStringLiteral("No existe Código de Equivalencia Para Pais ;") + d.pais +
                                     QStringLiteral(" Contraparte ;") + c.contraparte);
        return false;
    }
    QString razon;
    bool holding = false;
    DM_Ayuda_Empresas_Holding().Leer_Emp_Holding(DM_Variables_Menu().sEmpresa_Usuario, c.contraparte, razon,
                                                 holding);
    d.relacionado = holding ? QStringLiteral("RE") : QStringLiteral("NR");

    QString origen = origenClasif_, tipo, clasif, pagador;
    double factor = 0;
    mem.Busca_Clasif_Riesgo_Origen_Tipo_Mem(c.contraparte, QString(), QString(), QString(), fecha_, origen,
                                            tipo, false, clasif, factor, pagador);
    clasif = clasif.trimmed();
    if (clasif.isEmpty())
        clasif = QStringLiteral("S/C");
    bool conEquiv = false;
    const QString equiv = equivalence(kSVS, QStringLiteral("RIESGO1835"), clasif, &conEquiv);
    d.clasifRiesgo = conEquiv ? equiv : clasif;
    return clasificacionCartera(c, d);
}

bool B7Derivations::clasificacionCartera(const B7Contract& c, B7Derived& d) {
    const auto node = [&](const QString& clasificacion, QString& descripcion, QString& nodo, QString& tipo) {
        core::Query q = db().query();
        q.prepare(QStringLiteral(
            "SELECT c.Descripcion, b.Descripcion_Nodo, c.Tipo_Cartera FROM YQ_SYS_CLASIF_OBJ a, "
            "YQ_SYS_EST_CLA b,"
            " YQ_FIN_CARTERAS c WHERE a.Objeto = 'CARTERA' AND a.Elemento = :cartera AND a.Codigo_Clasif = "
            ":clasif"
            " AND a.Codigo_Clasif = b.Codigo_Objeto AND a.Nodo = b.Nodo AND c.Cod_Empresa = :empresa"
            " AND c.Cod_Cartera = :cartera2"));
        q.bind(QStringLiteral(":cartera"), c.cartera);
        q.bind(QStringLiteral(":cartera2"), c.cartera);
        q.bind(QStringLiteral(":clasif"), clasificacion);
        q.bind(QStringLiteral(":empresa"), c.empresa);
        q.exec();
        if (!q.next())
            return false;
        descripcion = q.asString(0).trimmed();
        nodo = q.asString(1).trimmed();
        tipo = q.asString(2).trimmed();
        return true;
    };
    QString descripcion, nodo, tipo;
    const auto limpio = [](const QString& s) { return DM_Comun().ValidaCaracteresCirculares(s); };
    if (node(QStringLiteral("CLAFON-132"), descripcion, nodo, tipo)) {
        d.actRespaldaRes = nodo;
        d.nombreDelFondo = limpio(descripcion);
        d.nombreCartera = QStringLiteral("NO APLICA");
        return true;
    }
    if (!node(QStringLiteral("GRUPO"), descripcion, nodo, tipo)) {
        errores_.Inserta_Errores(QStringLiteral("Clasificacion Cartera (CLAFON-132/GRUPO) : "),
                                 QStringLiteral("No Existe Clasificacion de cartera ;") + c.cartera);
        return false;
    }
    d.actRespaldaRes = nodo == QLatin1String("VIDA") ? QStringLiteral("VIDA") : QStringLiteral("GRAL");
    d.nombreDelFondo = QStringLiteral("NO APLICA");
    d.nombreCartera = tipo == QLatin1String("SUBCAR") ? limpio(descripcion) : QStringLiteral("NO APLICA");
    return true;
}

void B7Derivations::objetivo(const B7Contract& c, B7Derived& d) {
    bool found = false;
    const QString equiv = equivalence(kSVS, QStringLiteral("OBJETIVB7"), c.motivo, &found);
    if (found) {
        d.objetivo = equiv.left(5);
        return;
    }
    d.objetivo = c.motivo.left(5);
    errores_.Inserta_Errores(
        QStringLiteral("Lectura : "),
        QStringLiteral(
            "ADVERTENCIA, No existe Código de Equivalencia Para Objetivo Contrato (SVS-1835-OBJETIVB7); ") +
            c.motivo);
}

bool B7Derivations::metodo(const B7Contract& c, const B7CounterpartyTexts& t, B7Derived& d) {
    if (otrcla_) {
        d.metodo = QStringLiteral("OTRCLA");
        return true;
    }
    bool found = false;
    d.metodo = equivalence(kSVS, QStringLiteral("MOTIVO"), c.motivo, &found);
    if (!found) {
        errores_.Inserta_Errores(t.moduloMotivo, t.textoMotivo + c.motivo);
        return false;
    }
    return true;
}

bool B7Derivations::identificacion(const B7Contract& c, const B7CounterpartyTexts& t, B7Derived& d) {
    d.rut.clear();
    d.lei.clear();
    if (d.pais != QLatin1String("CL")) {
        bool found = false;
        d.lei =
            equivalence(QStringLiteral("LEI"), QStringLiteral("IDENTIDAD"), c.contraparte, &found).left(20);
        if (!found) {
            errores_.Inserta_Errores(QStringLiteral("Lectura : "), t.textoLei + c.contraparte);
            return false;
        }
    } else {
        d.rut = c.credencial.trimmed().left(20);
    }
    bool found = false;
    d.tipoContraparte =
        equivalence(QStringLiteral("TIPCONPART"), QStringLiteral("IDENTIDAD"), c.contraparte, &found).left(2);
    if (!found) {
        errores_.Inserta_Errores(QStringLiteral("Lectura : "), t.textoTipo + c.contraparte);
        return false;
    }
    bool marco = false;
    const QString acuerdo =
        equivalence(QStringLiteral("SIID-MARCO"), QStringLiteral("IDENTIDAD"), c.contraparte, &marco);
    // A counterparty without an agreement has no bilateral clearing to report, whatever the
    // contract read before it had.
    d.cmCompensacion.clear();
    if (!marco) {
        d.tipoDocumentacion = QStringLiteral("04");
    } else {
        const QString codigo = acuerdo.left(4);
        d.cmCompensacion = codigo == QLatin1String("CCGG") ? QStringLiteral("SI") : QStringLiteral("NO");
        if (codigo == QLatin1String("CCGG"))
            d.tipoDocumentacion = QStringLiteral("01");
        else if (codigo == QLatin1String("ISDA"))
            d.tipoDocumentacion = QStringLiteral("02");
        else if (codigo == QLatin1String("NOSU"))
            d.tipoDocumentacion = QStringLiteral("04");
        else
            d.tipoDocumentacion = QStringLiteral("03");
    }
    if (d.tipoDocumentacion == QLatin1String("04")) {
        d.anexoGarantia = QStringLiteral("NO");
    } else {
        bool garantia = false;
        const QString g =
            equivalence(QStringLiteral("SIID-GARAN"), QStringLiteral("IDENTIDAD"), c.contraparte, &garantia);
        d.anexoGarantia = garantia && !(t.garantiaSC && g == QLatin1String("SC")) ? QStringLiteral("SI")
                                                                                  : QStringLiteral("NO");
    }
    return true;
}

double margenAsignado(qint64 pid, TDateTime fecha, const QString& empresa, const QString& transaccion,
                      const QString& folio, const QString& contraparte) {
    core::Query q = db().query();
    q.prepare(QStringLiteral(
        "SELECT SUM(Valor_Razonable_Por_Pagar) FROM YQ_TEMP_B7_MARGEN_PASO1"
        " WHERE Empresa = :empresa AND Transaccion = :transaccion AND Folio_Interno = :folio"));
    q.bind(QStringLiteral(":empresa"), empresa);
    q.bind(QStringLiteral(":transaccion"), transaccion);
    q.bind(QStringLiteral(":folio"), folio);
    q.exec();
    const double propio = q.next() ? q.asDouble(0) : 0;
    q.finish();
    if (propio == 0)
        return 0;
    core::Query s = db().query();
    s.prepare(
        QStringLiteral("SELECT SUM(Valor_Razonable_Por_Pagar) FROM YQ_TEMP_B7_MARGEN_PASO1"
                       " WHERE PID = :pid AND Contraparte = :cp"));
    s.bind(QStringLiteral(":pid"), pid);
    s.bind(QStringLiteral(":cp"), contraparte);
    s.exec();
    const double porContraparte = s.next() ? s.asDouble(0) : 0;
    s.finish();
    if (porContraparte == 0)
        return 0;
    core::Query m = db().query();
    // The share of each margin holding: whole nominals on both sides must not divide as integers.
    m.prepare(QStringLiteral("SELECT SUM(") +
              db().dialect().quotient(QStringLiteral("b.Valor_Nominal"), QStringLiteral("aa.Valor_Nominal")) +
              QStringLiteral(
                  " * aa.Valor_Pte_MC_Cpa) FROM YQ_RES_MERCADO aa"
                  " JOIN YQ_TRA_OMD_DET_RF b ON b.Folio_Interno_Rel = aa.Folio_Interno AND b.Item_Omd_Rel = "
                  "aa.Item_Omd"
                  " AND b.Transaccion_Rel = aa.Transaccion AND b.Empresa_Rel = aa.Empresa"
                  " JOIN YQ_TRA_OMD o ON o.Folio_Interno = b.Folio_Interno AND o.Transaccion = b.Transaccion"
                  " AND o.Empresa = b.Empresa"
                  " WHERE aa.Fecha_Cierre = :fecha AND aa.Comprometido = 'M' AND aa.Valor_Nominal <> 0"
                  " AND o.Transaccion = 'MARGEN' AND o.Contraparte = :cp"));
    m.bindDate(QStringLiteral(":fecha"), fecha);
    m.bind(QStringLiteral(":cp"), contraparte);
    m.exec();
    const double margen = m.next() ? m.asDouble(0) : 0;
    // The contract's share of its transaction's payables, times that transaction's share of the
    // counterparty's: the transaction's sum cancels out.
    return propio * margen / porContraparte;
}

B7Contract contractOf(const core::Query& q, const QString& motivo) {
    B7Contract c;
    c.empresa = q.asString(QStringLiteral("Empresa")).trimmed();
    c.cartera = q.asString(QStringLiteral("Cartera")).trimmed();
    c.transaccion = q.asString(QStringLiteral("Transaccion")).trimmed();
    c.folio = q.asString(QStringLiteral("Folio_Interno")).trimmed();
    c.contraparte = q.asString(QStringLiteral("Contraparte")).trimmed();
    c.credencial = q.asString(QStringLiteral("Credencial"));
    c.motivo = q.asString(motivo).trimmed();
    return c;
}

int walkContracts(const QString& selectSql,
                  const std::function<void(core::Query&)>& bindAndRun, core::Progress* progress,
                  const std::function<bool(const core::Query&)>& row) {
    CountedSelection rows;
    const int total = rows.open(selectSql, bindAndRun);
    if (progress)
        progress->start(QStringLiteral("Procesando Archivo B7"), total);
    int leidos = 0, escritos = 0;
    while (rows.next()) {
        if (progress)
            progress->setRecord(++leidos);
        if (row(rows.row()))
            ++escritos;
    }
    return escritos;
}

}  // namespace circular1835::b7
