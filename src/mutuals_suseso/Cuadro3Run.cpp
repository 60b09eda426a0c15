#include "mutuals_suseso/Cuadro3Run.h"

#include <QStringList>
#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "core/db/WorkTable.h"
#include "investments/DM_ComunInversiones.h"
#include "mutuals_suseso/MutualTableRows.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace mutuals_suseso {

namespace {

// The investment motive of the item in force at the date: the latest one started on or before it.
QString motivoEnVigor(const mutual_runs::MutualPosition& p, TDateTime fecha) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(QStringLiteral(
        "SELECT Cod_Motivo FROM YQ_TRA_OMD_MOTIVO WHERE Empresa = :e AND Transaccion = :t AND Folio_Interno "
        "= :f"
        " AND Item_Omd = :i AND Fecha_Desde <= :d AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :d)"
        " ORDER BY Fecha_Desde DESC"));
    q.bind(QStringLiteral(":e"), p.empresa);
    q.bind(QStringLiteral(":t"), p.transaccion);
    q.bind(QStringLiteral(":f"), p.folio);
    q.bind(QStringLiteral(":i"), p.item);
    q.bindDate(QStringLiteral(":d"), fecha);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

bool esDeposito(const QString& instrumento) {
    return instrumento == QLatin1String("DPR") || instrumento == QLatin1String("DPF");
}

class Cuadro3 : public mutual_runs::MutualTableRun {
  public:
    Cuadro3(const QString& caption, const Cuadro3Inputs& in, mutual_runs::MutualErrorList& errores,
            core::Progress& progress)
        : mutual_runs::MutualTableRun(caption, errores, progress), cin_(in) {
        cin_.cartera = cin_.cartera.trimmed();
    }
    mutual_runs::MutualRunOutcome run() override { return replaceWith(&Cuadro3::rowsOf); }

  protected:
    bool checks() override {
        if (cin_.cartera.isEmpty())
            return refuse(QStringLiteral("Debe Seleccionar una Cartera Válida"),
                          mutual_runs::MutualControl::Cartera);
        if (cin_.fechaCierre == core::kNullDate)
            return refuse(QStringLiteral("Debe Seleccionar Fecha de Cierre Válida"),
                          mutual_runs::MutualControl::Fecha);
        return true;
    }
    mutual_runs::RowsOfDate key() const override {
        return {QStringLiteral("Fecha_Cierre = :Fecha_Cierre AND Empresa = :Empresa AND Cartera = :Cartera"),
                {{QStringLiteral(":Fecha_Cierre"), core::ToQDate(cin_.fechaCierre)},
                 {QStringLiteral(":Empresa"), empresa_},
                 {QStringLiteral(":Cartera"), cin_.cartera}},
                QString()};
    }

    std::vector<mutual_runs::MutualPosition> select() override {
        const QString serieN =
            mutual_runs::positionBranch(mutual_runs::PositionSource::Serie, QStringLiteral("'N'"),
                                        QStringLiteral("a"), QStringLiteral(":Fecha"));
        const QString serieC = mutual_runs::positionBranch(mutual_runs::PositionSource::Serie,
                                                           QStringLiteral("c.Emision_Implicita"),
                                                           QStringLiteral("a"), QStringLiteral(":Fecha"));
        const QString item =
            mutual_runs::positionBranch(mutual_runs::PositionSource::Item, QStringLiteral("'N'"),
                                        QStringLiteral("a"), QStringLiteral(":Fecha"));
        const QString comunes = QStringLiteral(" AND a.Fecha_Operacion <= :Fecha") +
                                mutual_runs::implies(QStringLiteral("COMPRA")) +
                                QStringLiteral(" AND a.Cartera = :Cartera");
        const QString pacto = mutual_runs::implies(QStringLiteral("PACTO")) +
                              QStringLiteral(" AND b.Fecha_Vcto_Pacto >= :Fecha");
        const QString sinPacto = mutual_runs::implies(QStringLiteral("PACTO"), false);
        const QString explicita = QStringLiteral(
            " AND (c.Emision_Implicita IS NULL OR c.Emision_Implicita <> 'S') AND c.Fecha_Vencimiento >= "
            ":Fecha");
        const QString implicita = QStringLiteral(" AND c.Emision_Implicita = 'S'");
        const QString vigente = QStringLiteral(" AND b.Fecha_Vencimiento >= :Fecha");
        const QStringList ramas = {
            serieN + comunes + sinPacto + explicita, item + comunes + sinPacto + vigente,
            serieN + comunes + pacto + explicita,    item + comunes + pacto + vigente,
            serieC + comunes + sinPacto + implicita, serieC + comunes + pacto + implicita,
        };
        return mutual_runs::selectPositions(
            ramas.join(QStringLiteral(" UNION ")) +
                QStringLiteral(" ORDER BY Emisor, Instrumento, Serie, Nemotecnico"),
            {{QStringLiteral(":Empresa"), empresa_},
             {QStringLiteral(":Cartera"), cin_.cartera},
             {QStringLiteral(":Fecha"), core::ToIsoText(cin_.fechaCierre)}});
    }

    void loadCaches() override {
        DM_FuncionesMemory().Carga_Valores_Memoria_Libros_Contables(cin_.fechaCierre - 32, cin_.fechaCierre,
                                                                    cin_.fechaCierre, true, false, false,
                                                                    QString(), QString());
    }

    void rowsOf(const mutual_runs::MutualPosition& p, std::vector<Cuadro3Row>& filas) {
        TDM_FuncionesMemory& mem = DM_FuncionesMemory();
        const TDateTime fecha = cin_.fechaCierre;
        // 2-3 the nominal still held: what was not sold and is not under a repurchase agreement
        double vendidos = 0, vendidosReales = 0, ventasDia = 0;
        mem.Determina_Nominales_Vendidos_Mem(fecha, fecha, fecha, p.empresa, p.transaccion, p.folio, p.item,
                                             vendidos, vendidosReales, ventasDia);
        double pactados = 0, pactadosReales = 0;
        mem.Determina_Nominales_Pactados_Mem(fecha, fecha, p.empresa, p.transaccion, p.folio, p.item,
                                             pactados, pactadosReales);
        const double held = std::fabs(std::fabs(p.valorNominal - vendidos) - pactados);
        if (mutual_runs::fiveDecimals(held) <= 0)
            return;
        // 4-6 the purchase-rate valuation
        DM_ComunInversiones().Valida_Descriptor_Flujos_Cargados(
            in_, val_, p.nemotecnico, p.emisor, p.instrumento, p.serie, p.tipoInstrum, p.transaccion);
        mutual_runs::fillValuationInput(p, fecha, in_);
        // Each position's valuation starts from its own motive, country and process.
        in_.Proceso_Valuacion.clear();
        in_.Motivo_Operacion.clear();
        in_.Pais_Titulo.clear();
        in_.Valoriza_Par_Pte = QStringLiteral("AMBOS");
        val_.Nominales = held;
        val_.TasaCalculo = p.tasaMercado;
        if (!valorizar())
            return;
        // 7
        in_.Descriptor_Cargado = QStringLiteral("SI");
        in_.Tabla_Desarr_Cargada = QStringLiteral("SI");
        const TDateTime fechaEmision = in_.dFechaEmision;
        const TDateTime fechaVencimiento = in_.dFechaVencimiento;
        const double invertidoUM = val_.ValorInvertidoUM, invertidoMC = val_.ValorInvertidoMC;
        const double parUM = val_.Valor_Par_UM, parMC = val_.Valor_Par_MC;
        double contableUM = invertidoUM, contableMC = invertidoMC;
        // 8 investment motive
        QString motivo = motivoEnVigor(p, p.fechaOperacion);
        if (motivo.isEmpty()) {
            QString relacion, sistema, descripcion, titulo, mensaje;
            if (!DM_Comun().Datos_Transaccion(p.transaccion, relacion, sistema, descripcion, titulo,
                                              mensaje)) {
                error(titulo, mensaje);
                return;
            }
            motivo =
                mem.default_codgen_Mem(QStringLiteral("MOTINV"), sistema.trimmed(), p.transaccion).trimmed();
        }
        in_.Motivo_Operacion = motivo;
        // 9 country
        in_.Pais_Titulo = DM_Variables_Menu().sPais_Usuario;
        if (in_.Pais_Titulo.trimmed().isEmpty()) {
            error(QStringLiteral("Dirección, Pais Emisor :"),
                  QStringLiteral("Error en definición de dirección para Emisor: ") + p.emisor +
                      QStringLiteral(".") + QStringLiteral("No se Encuentra país para Dirección. "));
            return;
        }
        // 10 market value
        double mercadoUM = 0, mercadoMC = 0;
        if (!esDeposito(p.instrumento)) {
            in_.Emision_Implicita = QStringLiteral("N");
            in_.Proceso_Valuacion = QStringLiteral("MERCADO");
            in_.Valoriza_Par_Pte = QStringLiteral("VAL");
            val_.Rate_Used_Valuacion = 0;
            val_.TasaCalculo = p.tasaMercado;
            QString tipo, formula, mon, origen, base, codigo;
            double basePrecio = 0;
            bool metodo = false;
            mem.Busca_Valuacion_Mem(in_, tipo, formula, basePrecio, mon, origen, base, codigo, metodo);
            if (metodo) {
                valorizar();  // a failure is listed; the row keeps what the output then holds
                in_.Descriptor_Cargado = QStringLiteral("SI");
                in_.Tabla_Desarr_Cargada = QStringLiteral("SI");
                mercadoUM = val_.ValorInvertidoUM;
                mercadoMC = val_.ValorInvertidoMC;
            } else {
                mercadoUM = invertidoUM;
                mercadoMC = invertidoMC;
            }
            if (cin_.valorContable == ValorContable::TasaCompra) {
                mercadoUM = invertidoUM;
                mercadoMC = invertidoMC;
            } else {
                contableUM = mercadoUM;
                contableMC = mercadoMC;
            }
        }
        // 11-13
        Cuadro3Row r;
        r.Empresa = p.empresa;
        r.Transaccion = p.transaccion;
        r.Cartera = p.cartera;
        r.Folio_interno = p.folio;
        r.Item_OMD = p.item;
        r.Nemotecnico = in_.Nemotecnico;
        r.Fecha_Cierre = fecha;
        r.Fecha_Emision = fechaEmision;
        r.Plazo = mutual_runs::plazo(fechaVencimiento, p.fechaOperacion);
        r.Numero_Unidades =
            mem.Redondeo_moneda_Mem(p.monedaInstrum, fecha, mutual_runs::unidades(p, val_, held));
        r.Tasa_Mercado_Mdo = val_.Rate_Used_Valuacion;
        r.Valor_Invertido_UM = invertidoUM;
        r.Valor_Invertido_MC = invertidoMC;
        r.Valor_Par_UM = parUM;
        r.Valor_Par_MC = parMC;
        r.Valor_Contable_UM = contableUM;
        r.Valor_Contable_MC = contableMC;
        r.Valor_Mercado_UM = mercadoUM;
        r.Valor_Mercado_MC = mercadoMC;
        filas.push_back(r);
    }

  private:
    Cuadro3Inputs cin_;
};

}  // namespace

mutual_runs::MutualRunOutcome runCuadro3(const QString& caption, const Cuadro3Inputs& in,
                                         mutual_runs::MutualErrorList& errores, core::Progress& progress) {
    return Cuadro3(caption, in, errores, progress).run();
}

}  // namespace mutuals_suseso
