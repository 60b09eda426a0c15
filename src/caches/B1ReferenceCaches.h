#pragma once
// The reference-data caches of the supervisor files: issuers' credentials, prohibitions by issuer
// and ticker and by operation item, and paying issuers. Part of the reference-data module.

#include <QString>
#include <vector>

#include "core/DateTime.h"

class B1ReferenceCaches {
  public:
    // Every (Codigo_Identidad, Credencial) of YQ_SYS_IDENTIDAD, both trimmed.
    void Carga_Identidad_Credencial_Mem();
    // The identity's credential; empty when the identity is not loaded.
    void Busca_Identidad_Credencial_Mem(const QString& sCodigo_Identidad, QString& sCredencial) const;

    // The prohibitions of YQ_FIN_PROHIBICION_EMI in force at the date's day.
    void Carga_Prohibicion_Emisor_Nemotecnico(TDateTime dFecha);
    // A prohibition of both the issuer and the ticker, else of the issuer (when given), else of the
    // ticker (when given).
    bool Busca_Prohibicion_Emisor_Nemotecnico_Mem(const QString& sEmisor, const QString& sNemotecnico) const;

    // The pledged operation items of YQ_TRA_PROHIBICION_OMD in force at the date's day.
    void Carga_Prohibicion_Folios(TDateTime dFecha);
    // Folios compare as numbers, so "000123" finds 123.
    bool Busca_Prohibicion_Folios_Mem(const QString& sEmpresa, const QString& sCartera, const QString& sTransaccion,
                                      const QString& sFolio, double fItem_Omd) const;

    // The paying issuers of YQ_FIN_EMISOR_PAGO in force at the date's day, the latest start per
    // identity and paying issuer.
    void Carga_Emisor_Pagador_Mem(TDateTime dFecha);
    // The payer of the issuer's instrument, else of all the issuer's instruments, starting on or
    // before the date. Loads the cache on first use at the server's date; not found leaves
    // sEmisor_Pagador as it was.
    void Emisor_Pagador_Mem(const QString& sEmisor_Origen, const QString& sInstrumento_Origen,
                            QString& sEmisor_Pagador, bool& Result, TDateTime dFecha);

    void forgetB1ReferenceCaches();

  private:
    struct Credencial {
        QString identidad;
        QString credencial;
    };
    struct ProhibicionEmisor {
        QString emisor;
        QString nemotecnico;
    };
    struct ProhibicionFolio {
        QString empresa;
        QString cartera;
        QString transaccion;
        QString folio;  // canonical: the number's text when the folio is a number
        double item = 0;
    };
    struct Pagador {
        QString identidad;
        QString pagador;
        TDateTime desde = 0;
        QString instrumento;
    };
    std::vector<Credencial> credenciales_;
    std::vector<ProhibicionEmisor> prohibicionesEmisor_;
    std::vector<ProhibicionFolio> prohibicionesFolio_;
    std::vector<Pagador> pagadores_;
    bool pagadoresCargados_ = false;
};
