-- File B5 and its VaR variant: the right of the demo profile to the B5 VaR folio selection.
INSERT INTO YQ_SYS_PERFIL_OPC (cod_perfil, nombre_programa, ejecuta_sn, inserta_sn, elimina_sn, modifica_sn)
VALUES ('INVERSIONES', 'XJV_SU_50_12_05', 'S', 'S', 'S', 'S');
