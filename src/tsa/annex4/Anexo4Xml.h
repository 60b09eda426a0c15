#pragma once
// The Annex 4 files the supervisor receives as XML: liability flows (Table 2), sufficiency of assets
// (Table 3), asset flows by classification group (Table 5), the operations included in the test
// (Table 7), from the gathered memory tables, and the technical reserves and equity (Table 4) from
// their register. ISO-8859-1, written whole or not at all.

#include <QString>

#include "core/DateTime.h"
#include "tsa/annex4/Anexo4Datos.h"

class QXmlStreamWriter;

namespace tsa::annex4 {

// The two halves of a tax number written as number, separator ("-", " " or "_"), check digit; both
// empty when the number part is not all digits.
QString Obtiene_NroRut(const QString& S);
QString Obtiene_DvRut(const QString& S);

// Whether the radio item has an XML file: Tables 2, 3, 5 and 4 and the operations of Table 7.
bool tieneXml(int item);

// The file name the save dialog suggests for the radio item (2, 3, 4, 7 or 8): the process date and,
// for Tables 2, 3 and 4, the server's date and time; empty for any other item.
QString nombreArchivoXml(int item, TDateTime fecha, TDateTime servidor);

class Anexo4Xml {
  public:
    explicit Anexo4Xml(Anexo4Datos& datos) : datos_(datos) {}

    // Writes the item's document to the file, replacing it; false when no file was written (told
    // to the user). Throws core::DbError.
    bool escribe(int item, const Anexo4Args& args, const QString& archivo);

  private:
    void tabla2(QXmlStreamWriter& xml);
    void tabla3(QXmlStreamWriter& xml);
    void tabla5(QXmlStreamWriter& xml);
    void tabla7(QXmlStreamWriter& xml);
    Anexo4Datos& datos_;
};

}  // namespace tsa::annex4
