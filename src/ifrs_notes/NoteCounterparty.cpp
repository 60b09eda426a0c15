#include "ifrs_notes/NoteCounterparty.h"

#include "caches/DM_FuncionesMemory.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"

namespace ifrs_notes {

namespace {
const QString kEquivalencia = QStringLiteral("Equivalencia(SVS-1835): ");
}

CounterpartyPlacement::CounterpartyPlacement(const NoteRun& run) : PositionPlacement(run, QString()) {
    DM_FuncionesMemory().Carga_Valores_Clasif_Riesgo_Mem(run.closing);
    // An earlier run of the session may have kept this date's values from before a correction.
    DM_FuncionesMemory().forgetExchangeValues();
    DM_FuncionesMemory().Carga_Valores_de_Cambio_Tramo_Mem(run.closing - 3, run.closing + 5, QString());
    agencia_ = DM_Ayuda_Tipo_Empresas().Default_TipEmp(DM_Variables_Menu().sEmpresa_Usuario,
                                                       DM_Variables_Menu().fItem_Dir_Usuario,
                                                       QStringLiteral("AGENCIACLA"));
}

std::optional<QString> CounterpartyPlacement::equivalencia(const QString& objeto,
                                                           const QString& codigo) const {
    QString equiv;
    bool found = false;
    DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), objeto, codigo, run_.closing,
                                                equiv, found);
    if (!found)
        return std::nullopt;
    return equiv.trimmed();
}

std::optional<QString> CounterpartyPlacement::tipoOperacion(const QString& transaccion) const {
    std::optional<QString> tipo = equivalencia(QStringLiteral("TRANSAC"), transaccion);
    if (!tipo)
        run_.error(kEquivalencia,
                   QStringLiteral("No existe Código de Equivalencia Para Transaccion ;") + transaccion);
    return tipo;
}

std::optional<QString> CounterpartyPlacement::monedaSupervisor(const QString& moneda) const {
    std::optional<QString> codigo = equivalencia(QStringLiteral("MONEDA"), moneda);
    if (!codigo)
        run_.error(kEquivalencia, QStringLiteral("No existe Código de Equivalencia Para Moneda ;") + moneda);
    return codigo;
}

std::optional<QString> CounterpartyPlacement::nacionalidad(const QString& contraparte,
                                                           const QString& where) const {
    const QString pais = paisEmisor(contraparte).trimmed();
    if (pais.isEmpty()) {
        run_.error(QStringLiteral("Datos Contraparte : "),
                   QStringLiteral("No existe Pais,para Contraparte ") + contraparte + where);
        return std::nullopt;
    }
    std::optional<QString> codigo = equivalencia(QStringLiteral("PAISES"), pais);
    if (!codigo)
        run_.error(QLatin1Char(' ') + kEquivalencia,
                   QStringLiteral("No existe Código de Equivalencia Para Pais ;") + pais +
                       QStringLiteral(" Contraparte ;") + contraparte);
    return codigo;
}

QString CounterpartyPlacement::clasificacion(const QString& contraparte, const QString& fallback) const {
    QString origen = agencia_, tipo, clasif, pagador;
    double factor = 0;
    DM_FuncionesMemory().Busca_Clasif_Riesgo_Origen_Tipo_Mem(contraparte, QString(), QString(), QString(),
                                                             run_.closing, origen, tipo, false, clasif,
                                                             factor, pagador);
    clasif = clasif.trimmed();
    if (clasif.isEmpty())
        clasif = fallback.trimmed();
    if (clasif.isEmpty())
        clasif = QStringLiteral("S/C");
    return equivalencia(QStringLiteral("RIESGO1835"), clasif).value_or(clasif);
}

bool CounterpartyPlacement::grupoCartera(const QString& empresa, const QString& cartera) const {
    core::Query q = preparedQuery(QStringLiteral(
        "SELECT b.Descripcion_Nodo FROM YQ_SYS_CLASIF_OBJ a, YQ_SYS_EST_CLA b, YQ_FIN_CARTERAS c"
        " WHERE a.Objeto = 'CARTERA' AND a.Elemento = :cartera AND a.Codigo_Clasif = 'GRUPO'"
        " AND a.Codigo_Clasif = b.Codigo_Objeto AND a.Nodo = b.Nodo AND c.Cod_Empresa = :empresa"
        " AND c.Cod_Cartera = :cartera2"));
    q.bind(QStringLiteral(":cartera"), cartera);
    q.bind(QStringLiteral(":empresa"), empresa);
    q.bind(QStringLiteral(":cartera2"), cartera);
    q.exec();
    if (q.next())
        return true;
    run_.error(QStringLiteral("Clasificacion Cartera (GRUPO) : "),
               QStringLiteral("No Existe Clasificacion de cartera :") + cartera);
    return false;
}

}  // namespace ifrs_notes
