#include "mutual_runs/SusesoDetalleRun.h"

#include "caches/DM_FuncionesMemory.h"
#include "mutual_runs/RunReads.h"
#include "mutual_runs/StockRfRun.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"

namespace mutual_runs {

RowsOfDate SusesoDetalleRun::key() const {
    return {QStringLiteral("FECHA_PROCESO = :Fecha"),
            {{QStringLiteral(":Fecha"), core::ToQDate(pin_.fechaFinal)}},
            QString()};
}

void SusesoDetalleRun::loadCaches() {
    PeriodRun::loadCaches();
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    mem.Carga_Prohibicion_Emisor_Nemotecnico(pin_.fechaFinal);
    mem.Carga_Prohibicion_Folios(pin_.fechaFinal);
    mem.Carga_Identidad_Credencial_Mem();
    const TDM_Variables_Menu& menu = DM_Variables_Menu();
    origen_ = DM_Ayuda_Tipo_Empresas().Default_TipEmp(menu.sEmpresa_Usuario, menu.fItem_Dir_Usuario,
                                                      QStringLiteral("AGENCIACLA"));
}

bool SusesoDetalleRun::equivalencia(const QString& objeto, const QString& codigo, QString& equiv) const {
    return equivalenciaSuseso(objeto, codigo, pin_.fechaFinal, equiv);
}

bool SusesoDetalleRun::codigosSuseso(const MutualPosition& p, CodigosSuseso& c) {
    if (!equivalencia(QStringLiteral("TIPOFONDO"), p.cartera, c.tipoFondo)) {
        error(QStringLiteral(" Codigo Equivalencia (SUSESO): "),
              QStringLiteral("No existe Código de Equivalencia Para Cartera ;") + p.cartera +
                  QStringLiteral(" Codigo Proceso (TIPOFONDO)"));
        return false;
    }
    if (!equivalencia(QStringLiteral("MONEDA"), p.monedaInstrum, c.moneda)) {
        error(QStringLiteral("Codigo Equivalencia(SUSESO): "),
              QStringLiteral("No existe Código de Equivalencia Para Moneda ;") + p.monedaInstrum);
        return false;
    }
    if (!equivalencia(QStringLiteral("INSTRUM"), p.instrumento, c.instrumento)) {
        error(QStringLiteral(" Codigo Equivalencia(SUSESO): "),
              QStringLiteral("No existe Código de Equivalencia Para Instrumento ;") + p.instrumento);
        return false;
    }
    return true;
}

bool SusesoDetalleRun::rutEmisor(const MutualPosition& p, QString& rut) {
    DM_FuncionesMemory().Busca_Identidad_Credencial_Mem(p.emisor, rut);
    if (rut.trimmed().isEmpty()) {
        error(QStringLiteral("Datos Emisor : "),
              QStringLiteral("No existe Credencial,para Emisor ;") + p.emisor);
        return false;
    }
    return true;
}

bool SusesoDetalleRun::prohibido(const MutualPosition& p) const {
    const TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    return mem.Busca_Prohibicion_Emisor_Nemotecnico_Mem(p.emisor, p.nemotecnico) ||
           mem.Busca_Prohibicion_Folios_Mem(empresa_, p.cartera, p.transaccion, p.folio, p.item);
}

bool SusesoDetalleRun::relacionado(const MutualPosition& p) const {
    return relatedIssuer(empresa_, p.emisor);
}

}  // namespace mutual_runs
