#include "svci/SvciDetalleRf.h"

#include <algorithm>
#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "mutual_runs/DetalleRfRun.h"
#include "mutual_runs/StockRfRun.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "svci/SvciDetalleRfRows.h"
#include "svci/SvciSql.h"

namespace svci {

namespace {

using mutual_runs::MutualPosition;

const QString kSuseso = QStringLiteral("SUSESO");

bool sameMonth(TDateTime a, TDateTime b) {
    const QDate x = core::ToQDate(a), y = core::ToQDate(b);
    return x.year() == y.year() && x.month() == y.month();
}

class DetalleRfSvci : public mutual_runs::DetalleRf {
  public:
    using DetalleRf::DetalleRf;
    mutual_runs::MutualRunOutcome run() override { return replaceWith(&DetalleRfSvci::rowsOf); }

  protected:
    // Only the user's company's rows: the other companies' rows of the date stay. They are replaced
    // after asking.
    mutual_runs::RowsOfDate key() const override {
        return {QStringLiteral("Fecha_Proceso = :Fecha AND Empresa = :Empresa"),
                {{QStringLiteral(":Fecha"), core::ToQDate(pin_.fechaFinal)},
                 {QStringLiteral(":Empresa"), empresa_}},
                QStringLiteral("Generación Operaciones RF")};
    }

    std::vector<MutualPosition> select() override {
        const QStringList excluidos =
            allTexts(QStringLiteral("SELECT DISTINCT Valor FROM YQ_SYS_PARAM_PROCESO"
                                    " WHERE Proceso = 'SUSESO' AND Parametro = 'INSTEXT'"),
                     {});
        std::vector<MutualPosition> filas = DetalleRf::select();
        filas.erase(
            std::remove_if(filas.begin(), filas.end(),
                           [&](const MutualPosition& p) { return excluidos.contains(p.instrumento); }),
            filas.end());
        return filas;
    }

    void loadCaches() override {
        DetalleRf::loadCaches();
        vcto_.clear();
        DM_Comun().Busca_param_proceso(kSuseso, QStringLiteral("VCTO"), vcto_);
        vcto_ = vcto_.trimmed();
        riesgoComoEsta_ =
            DM_Comun().Existe_param_proceso(kSuseso, QStringLiteral("CATRIESGO"), QStringLiteral("RIESGO"));
    }

    void rowsOf(const MutualPosition& fila, std::vector<SvciDetalleRfRow>& filas);

  private:
    QString rating(const QString& emisor, const QString& instrumento, const MutualPosition& p) {
        QString origen = origen_, tipo, clasificacion, pagador;
        double factor = 0;
        DM_FuncionesMemory().Busca_Clasif_Riesgo_Origen_Tipo_Mem(emisor, instrumento, p.serie, p.nemotecnico,
                                                                 pin_.fechaFinal, origen, tipo, false,
                                                                 clasificacion, factor, pagador);
        QString equiv;
        if (!riesgoComoEsta_ && equivalencia(QStringLiteral("CATRIESGO"), clasificacion, equiv))
            return equiv;
        return clasificacion;
    }
    QString motivo(const MutualPosition& p) const {
        return firstText(QStringLiteral("SELECT Cod_Motivo FROM YQ_TRA_OMD_MOTIVO_OMD WHERE Empresa = :e"
                                        " AND Transaccion = :t AND Folio_Interno = :f AND Item_Omd = :i"),
                         {{QStringLiteral(":e"), p.empresa},
                          {QStringLiteral(":t"), p.transaccion},
                          {QStringLiteral(":f"), p.folioOrig},
                          {QStringLiteral(":i"), p.itemOrig}})
            .trimmed();
    }

    QString vcto_;
    bool riesgoComoEsta_ = false;
};

void DetalleRfSvci::rowsOf(const MutualPosition& fila, std::vector<SvciDetalleRfRow>& filas) {
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    const TDateTime fecha = pin_.fechaFinal;
    // The row's own issuer is valued; the paying issuer is the one reported.
    MutualPosition p = fila;
    p.emisor = payingIssuer(fila.emisor, fecha);

    double valorPresente = fila.valorCobrado;
    const bool valorada =
        fila.tipoOperacion == QLatin1String("OC") || fila.tipoOperacion == QLatin1String("OF");
    if (valorada && !valorizarMovimiento(fila, valorPresente))
        return;
    CodigosSuseso c;
    if (!codigosSuseso(p, c))
        return;
    const bool prohibicion = prohibido(p);
    const QString descriptor = descriptorFlag(p);
    const bool esRelacionado = relacionado(p);
    QString rut;
    mem.Busca_Identidad_Credencial_Mem(p.emisor, rut);
    if (rut.trimmed().isEmpty()) {
        error(QStringLiteral("Datos Emisor : "),
              QStringLiteral("No existe Credencial,para Emisor ;") + fila.emisor);
        return;
    }
    QString clasificacion = rating(p.emisor, p.instrumento, p);
    double nominal = std::fabs(p.valorNominal);
    if (!customerRuleAndTickerCheck(p, valorada, descriptor, nominal))
        return;
    const mutual_runs::SvciGroups grupos =
        mutual_runs::svciGroups(p.emisor, p.cartera, p.instrumento, fecha, errores_);
    QString instrumentoEquiv = c.instrumento;
    if (instrumentoEquiv == QLatin1String("DPC") || instrumentoEquiv == QLatin1String("DPL")) {
        instrumentoEquiv = mutual_runs::depositCode(instrumentoEquiv, p.fechaOperacion, p.fechaVencimiento);
        clasificacion = rating(p.emisor, instrumentoEquiv, p);
    }
    QString transaccion;
    if (!equivalencia(QStringLiteral("TRANSACC"), p.transaccion, transaccion)) {
        error(QStringLiteral(" Codigo Equivalencia(SUSESO): "),
              QStringLiteral("No existe Código de Equivalencia Para Transaccion ;") + p.transaccion);
        return;
    }
    QString nemEquiv, serieEquiv;
    if (!equivalencia(QStringLiteral("NEMOTECNIC"), p.nemotecnico, nemEquiv))
        nemEquiv = p.nemotecnico;
    if (!equivalencia(QStringLiteral("NEMSERIE"), p.nemotecnico, serieEquiv))
        serieEquiv = p.serie;
    const bool sinSerie = DM_Comun().Existe_param_proceso(kSuseso, QStringLiteral("EMIBC"), p.instrumento);

    QString tipo = operationTypeOfMotive(
        motivo(p), p.tipoOperacion, DM_Comun().transaccion_implica(p.transaccion, QStringLiteral("COMPRA")));
    TDateTime fechaOperacion = p.fechaOperacion, fechaPago = p.fechaPago;
    if (p.tipoOperacion == QLatin1String("OF")) {
        const int ultimo =
            std::min(DM_Variables_Menu().Max_Nro_Cupones, static_cast<int>(val_.Array_Mem_Desarr.size()) - 1);
        for (int i = 1; i <= ultimo; ++i) {
            const TDateTime vence = val_.Array_Mem_Desarr[static_cast<std::size_t>(i)].Fecha_Vcto;
            if (sameMonth(vence, fecha) && vence > p.fechaOperacion) {
                tipo = QStringLiteral("OF");
                fechaOperacion = fechaPago = descriptor == QLatin1String("U") ? p.fechaVencimiento : vence;
                break;
            }
        }
    }
    if (tipo == QLatin1String("OF")) {
        TDateTime final = p.fechaVencimiento;
        core::TryFromIsoText(firstText(QStringLiteral("SELECT Fecha_Vencimiento FROM YQ_FIN_NEM_RFIJA"
                                                      " WHERE Codigo_Nemotecnico = :n"),
                                       {{QStringLiteral(":n"), p.nemotecnico}}),
                             final);
        nominal =
            vcto_ == c.tipoFondo ? p.nominalOrig : maturityNominal(p.nominalOrig, final, fechaOperacion);
    }

    SvciDetalleRfRow r;
    movementKeys(r, p, c.tipoFondo);
    r.TRANSACCION = p.transaccion;
    r.FECHA_OPERACION = fechaOperacion;
    r.TIPO_OPERACION = tipo;
    r.EMISOR = p.emisor;
    r.RUT_EMISOR = rut;
    r.TIPO_INSTRUMENTO = p.tipoInstrum;
    r.INSTRUMENTO = p.instrumento;
    r.INSTRUMENTO_EQUIV = instrumentoEquiv;
    r.NEMOTECNICO = p.nemotecnico;
    r.NEMOTECNICO_EQUIV = nemEquiv;
    r.SERIE = sinSerie ? QString() : p.serie;
    r.SERIE_EQUIV = sinSerie ? QString() : serieEquiv;
    movementValues(
        r, p,
        {nominal, c.moneda, prohibicion, descriptor, esRelacionado, clasificacion, valorPresente, fechaPago});
    r.GRUPO_EMPRESARIAL = grupos.grupo;
    r.GRUPO_EMPRESARIAL_EQUIV = grupos.grupoEquiv;
    r.GRUPO_CIRCULAR = grupos.circular;
    if (folioOrig_)
        r.FOLIO_INTERNO_ORIG = mutual_runs::folioOrigen(p.folioOrig, contador_++);
    filas.push_back(r);
}

}  // namespace

QString operationTypeOfMotive(const QString& motivo, const QString& seleccionado, bool compra) {
    if (motivo.isEmpty())
        return seleccionado;
    if (motivo == QLatin1String("SORTEOS"))
        return QStringLiteral("OS");
    if (motivo == QLatin1String("RESCATE") || motivo == QLatin1String("OR"))
        return QStringLiteral("OR");
    if (motivo == QLatin1String("TR") || motivo == QLatin1String("TI"))
        return motivo;
    return compra ? QStringLiteral("OC") : QStringLiteral("OV");
}

double maturityNominal(double nominal, TDateTime vencimientoFinal, TDateTime fechaOperacion) {
    return sameMonth(vencimientoFinal, fechaOperacion) ? std::fabs(nominal) : 0;
}

mutual_runs::MutualRunOutcome runDetalleRfSvci(const QString& caption,
                                               const mutual_runs::MutualPeriodInputs& in,
                                               mutual_runs::MutualErrorList& errores,
                                               core::Progress& progress) {
    return DetalleRfSvci(caption, in, errores, progress).run();
}

}  // namespace svci
