#pragma once
// Operations (YQ_TRA_OMD).

#include <QString>

#include "core/DateTime.h"

class TDM_Ayuda_Transacciones {
  public:
    // The operation (company, transaction, folio) exists; false for an empty folio.
    bool Existe_Operacion(const QString& sEmpresa, const QString& sTransaccion, const QString& sFolio);

    // ---- Search dialogs over the company's operation items; cancelled folios left out. A choice
    // fills the outputs and gives true; cancelled (or an empty folio chosen), false and untouched.
    // Login and privilege are not used.

    // Items of purchases and derivatives (fixed-income detail) and forwards (as item 1), of the
    // portfolio unless blank, ordered by folio, item and transaction.
    bool Ayuda_Transacciones_Con_Item(const QString& sLogin, const QString& sEmpresa, QString& sCartera,
                                      const QString& sPrivilegio, QString& sFolio, double& fItem,
                                      QString& sTransaccion, TDateTime& dFecha_Operacion);
    // Purchase items (not of type R), of the transaction, portfolio and instrument unless blank.
    bool Ayuda_Transacciones_Con_Item_e_Instrumento(const QString& sLogin, const QString& sTransaccion,
                                                    const QString& sEmpresa, const QString& sCartera,
                                                    const QString& sPrivilegio, const QString& sInstrumento,
                                                    QString& sFolio, double& fItem);
    void Ayuda_Transacciones_Con_Item_e_Instrumento(const QString& sLogin, const QString& sTransaccion,
                                                    const QString& sEmpresa, const QString& sCartera,
                                                    const QString& sPrivilegio, const QString& sInstrumento,
                                                    QString& sFolio, double& fItem, bool& ok);
    // Purchase items whose instrument has the supervisor's code as its equivalence ("SUPER",
    // "INSTRUM"); of the portfolio and folio unless blank; without a folio only item 1 of each
    // folio is offered and the item comes back as 0.
    void Ayuda_Transacciones_Con_Item_Instrum(const QString& sLogin, const QString& sEmpresa,
                                              QString& sCartera, const QString& sPrivilegio,
                                              const QString& sInstrumento_Super, QString& sFolio,
                                              double& fItem, QString& sTransaccion,
                                              TDateTime& dFecha_Operacion, bool& bEncontro);
};

TDM_Ayuda_Transacciones& DM_Ayuda_Transacciones();
