#pragma once
// The kinds a property roll may be, one flag column each, alike in the work tables of files B4 and
// B5 after the first kind, which each table names its own way. A work-row column list expands it
// with its own text-column macro.

#define XJV_PROPERTY_KIND_COLUMNS(TEXT) \
    TEXT(Oficina, 1, "")                \
    TEXT(Bodega, 1, "")                 \
    TEXT(Estacionamiento, 1, "")        \
    TEXT(Terreno, 1, "")                \
    TEXT(Casa, 1, "")                   \
    TEXT(Edificio, 1, "")               \
    TEXT(Piso_Completo, 1, "")          \
    TEXT(Piso_InCompleto, 1, "")        \
    TEXT(Departamento, 1, "")           \
    TEXT(Obra_en_Construcci, 1, "")     \
    TEXT(Otros, 1, "")
