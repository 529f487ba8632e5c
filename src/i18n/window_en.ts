<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>TAboutForm</name>
    <message>
        <location filename="../ui/about/AboutDialog.cpp" line="+57"/>
        <source>Über Rackora</source>
        <translation>About Rackora</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Version %1  ·  erstellt am %2</source>
        <translation>Version %1  ·  built on %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dokumentiert Standorte, Gebäude, Etagen, Räume, Netzwerkschränke (19&quot; und 10&quot;),</source>
        <translation>Documents sites, buildings, floors, rooms, racks (19&quot; and 10&quot;), patch panels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patchpanels und Switches mit Port-Belegung, Gerätetypen mit Frontbild und Dosen im</source>
        <translation>and switches with their ports in use, device types with front images and outlets</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Etagen-Grundriss. Ausdruck auf A4 quer, Weitergabe ganzer Standorte als Datei.</source>
        <translation>on the floor plan. Prints on A4 landscape, hands whole sites on as one file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entwicklung und Support</source>
        <translation>Development and support</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Systeminformationen</source>
        <translation>System information</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Systeminfo kopieren</source>
        <translation>Copy system info</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Dokumentation von Netzwerkschränken und Patchpanels</source>
        <translation>Documentation of racks and patch panels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>entwickelt von</source>
        <translation>developed by</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Systeminformationen in die Zwischenablage kopiert.</source>
        <translation>System information copied to the clipboard.</translation>
    </message>
</context>
<context>
    <name>TAboutText</name>
    <message>
        <location filename="../ui/about/AboutInfo.cpp" line="+56"/>
        <source>Telefon %1</source>
        <translation>Phone %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fax %1</source>
        <translation>Fax %1</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>unbekannter Compiler</source>
        <translation>unknown compiler</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Programmdatei</source>
        <translation>Program file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Compiler</source>
        <translation>Compiler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Betriebssystem</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Darstellung</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <location filename="../ui/application/Application.cpp" line="+24"/>
        <source>Nicht genügend Arbeitsspeicher für diesen Vorgang.</source>
        <translation>Not enough memory for this operation.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unerwarteter Fehler: </source>
        <translation>Unexpected error: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unerwarteter Fehler.</source>
        <translation>Unexpected error.</translation>
    </message>
</context>
<context>
    <name>TButtonBar</name>
    <message>
        <location filename="../ui/widgets/ButtonBar.cpp" line="+16"/>
        <location line="+1"/>
        <source>Weitere Befehle</source>
        <translation>More commands</translation>
    </message>
</context>
<context>
    <name>TCommandLineText</name>
    <message>
        <location filename="../ui/application/CommandLine.cpp" line="+13"/>
        <source>Aufruf: rackora [STANDORT-DATEI]</source>
        <translation>Usage: rackora [SITE-FILE]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Dokumentiert Standorte, Netzwerkschränke, Patchpanels und Dosen.

Argumente:
  STANDORT-DATEI  eine Standort-Datei (.kbsite): wird nach dem Laden des Datenordners
                  dorthin importiert, mit denselben Rückfragen wie &quot;Standort importieren…&quot;

Optionen:
</source>
        <translation>Documents sites, racks, patch panels and outlets.

Arguments:
  SITE-FILE  a site file (.kbsite): imported into the data folder once that is
             loaded, with the same questions as &quot;Import site…&quot;

Options:
</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Es kann nur eine Standort-Datei angegeben werden.</source>
        <translation>Only one site file can be given.</translation>
    </message>
</context>
<context>
    <name>TConnectDialog</name>
    <message>
        <location filename="../ui/connections/ConnectDialog.cpp" line="+17"/>
        <source>Ports verbinden</source>
        <translation>Connect ports</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ab P&amp;ort von %1</source>
        <translation>From p&amp;ort of %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mit &amp;Gerät</source>
        <translation>To &amp;device</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ab Por&amp;t</source>
        <translation>Starting at por&amp;t</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Anzahl &amp;Ports</source>
        <translation>Number of &amp;ports</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vorderseite (Patchkabel)</source>
        <translation>Front (patch cords)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rückseite (Trunk zwischen Panels)</source>
        <translation>Rear (trunk between panels)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Seite</source>
        <translation>&amp;Side</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Verbinden</source>
        <translation>&amp;Connect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A&amp;bbrechen</source>
        <translation>Ca&amp;ncel</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Der Standort hat kein weiteres Gerät mit Ports.</source>
        <translation>The site has no other device with ports.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kein Port im gewählten Bereich.</source>
        <translation>No port in the chosen range.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Verbindung(en): Port %2 bis %3 von %4 mit Port %5 bis %6 von %7.</source>
        <translation>%1 connection(s): ports %2 to %3 of %4 with ports %5 to %6 of %7.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Es wird keine bestehende Verbindung ersetzt.</source>
        <translation>No existing connection is replaced.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ersetzt werden:</source>
        <translation>These are replaced:</translation>
    </message>
</context>
<context>
    <name>TDarkStyleText</name>
    <message>
        <location filename="../ui/theme/DarkStyle.cpp" line="+90"/>
        <source>Kein Ordner für die Bilder der Darstellung: </source>
        <translation>No folder for the images of the appearance: </translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+8"/>
        <source>Bild der Darstellung nicht schreibbar: </source>
        <translation>Image of the appearance cannot be written: </translation>
    </message>
</context>
<context>
    <name>TDialogText</name>
    <message>
        <location filename="../dialogs/uDialogs.cpp" line="+56"/>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFolderLoadProgress</name>
    <message>
        <location filename="../ui/main/FolderLoadProgress.cpp" line="+20"/>
        <source>Datenordner wird geladen</source>
        <translation>Loading the data folder</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Standortdatei &quot;%1&quot; wird gelesen …
%2 von %3 Standortdateien geladen</source>
        <translation>Reading the site file &quot;%1&quot; …
%2 of %3 site files loaded</translation>
    </message>
</context>
<context>
    <name>TImportPreviewDialog</name>
    <message>
        <location filename="../ui/portlist/ImportPreviewDialog.cpp" line="+24"/>
        <source>Zeile %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Portliste importieren – Vorschau</source>
        <translation>Import port list – preview</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Datei: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keine Änderungen.</source>
        <translation>No changes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Port(s) ändern sich.</source>
        <translation>%1 port(s) change.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Zeile(n) unverändert, %2 ohne Zuordnung, %3 doppelt.</source>
        <translation>%1 row(s) unchanged, %2 unmatched, %3 duplicate.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unbekannte Spalten (nicht übernommen): %1</source>
        <translation>Unknown columns (not taken): %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Änderungen</source>
        <translation>Changes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 · Port %2 (Zeile %3)</source>
        <translation>%1 · Port %2 (row %3)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Verbunden mit: %1 → %2</source>
        <translation>Connected to: %1 → %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ohne Zuordnung</source>
        <translation>Unmatched</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Doppelt (nicht übernommen)</source>
        <translation>Duplicates (not taken)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Übernehmen</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TLabelDialog</name>
    <message>
        <location filename="../ui/labels/LabelDialog.cpp" line="+47"/>
        <source>Etiketten drucken – %1</source>
        <translation>Print labels – %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alle Standorte</source>
        <translation>All sites</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Vorschau…</source>
        <translation>&amp;Preview…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Drucken…</source>
        <translation>P&amp;rint…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Als PDF spe&amp;ichern…</source>
        <translation>Save as P&amp;DF…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Als CSV speic&amp;hern…</source>
        <translation>Save as CS&amp;V…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Patchpanel-Streifen</source>
        <translation>Patch panel &amp;strips</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>D&amp;osen-Etiketten</source>
        <translation>&amp;Outlet labels</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Kabel-Etiketten</source>
        <translation>&amp;Cable labels</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Ports</source>
        <translation>Ports</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Alle Ports der Auswahl</source>
        <translation>&amp;All ports of the selection</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nur die &amp;markierten Ports</source>
        <translation>Only the &amp;marked ports</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Nur b&amp;elegte Ports</source>
        <translation>Only ports in &amp;use</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nur p&amp;latzierte Dosen</source>
        <translation>Only p&amp;laced outlets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Raum mitdrucken</source>
        <translation>&amp;Include the room</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Bezeichnung</source>
        <translation>Label</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ziel / Dose</source>
        <translation>Destination / outlet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auf&amp;schrift der Dosen:</source>
        <translation>Outlet te&amp;xt:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Etikettenbogen (A4 hoch)</source>
        <translation>Label sheet (A4 portrait)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Eigenes Format</source>
        <translation>Custom format</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Bogen:</source>
        <translation>Sh&amp;eet:</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Spal&amp;ten:</source>
        <translation>Colum&amp;ns:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Zeilen:</source>
        <translation>Ro&amp;ws:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breite (mm):</source>
        <translation>Width (mm):</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Höhe (mm):</source>
        <translation>Height (mm):</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Raster waagerecht (mm):</source>
        <translation>Horizontal pitch (mm):</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raster senkrecht (mm):</source>
        <translation>Vertical pitch (mm):</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rand links (mm):</source>
        <translation>Left margin (mm):</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rand oben (mm):</source>
        <translation>Top margin (mm):</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Etiketten nebeneinander</source>
        <translation>Labels side by side</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Von der linken Kante eines Etiketts zur linken Kante des nächsten</source>
        <translation>From the left edge of one label to the left edge of the next</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Von der oberen Kante eines Etiketts zur oberen Kante des nächsten</source>
        <translation>From the top edge of one label to the top edge of the next</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Auf einem angebrochenen Bogen die Etiketten davor frei lassen</source>
        <translation>On a partly used sheet, leaves the labels before it free</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Erstes &amp;freies Etikett:</source>
        <translation>&amp;First free label:</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Streifen werden auf normales A4-Papier (quer) gedruckt und an den Schnittmarken ausgeschnitten.</source>
        <translation>Strips are printed on plain A4 paper (landscape) and cut out along the cut marks.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Im Druckdialog die tatsächliche Größe (100 %) wählen, damit die Etiketten auf dem Bogen sitzen.</source>
        <translation>Choose the actual size (100 %) in the print dialog so that the labels sit on the sheet.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Für die Auswahl gibt es keine Geräte mit Ports.</source>
        <translation>The selection has no devices with ports.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+8"/>
        <source>%1 auf %2</source>
        <translation>%1 on %2</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>%1 Streifen</source>
        <comment>one</comment>
        <translation>%1 strip</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 Streifen</source>
        <comment>many</comment>
        <translation>%1 strips</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Seite</source>
        <translation>%1 page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 Seiten</source>
        <translation>%1 pages</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Für die Auswahl gibt es keine Etiketten dieser Art.</source>
        <translation>The selection has no labels of this kind.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Etikett</source>
        <translation>%1 label</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 Etiketten</source>
        <translation>%1 labels</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 Bogen</source>
        <translation>%1 sheet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 Bögen</source>
        <translation>%1 sheets</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Der Text von %1 Etikett(en) ist zu lang für das Etikett und wird gekürzt (…).<byte value="xd"/>
Trotzdem fortfahren?</source>
        <translation>The text of %1 label(s) is too long for the label and is shortened (…).<byte value="xd"/>
Continue anyway?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Patchpanel-Streifen</source>
        <translation>Patch panel strips</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Etiketten</source>
        <translation>Labels</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Etiketten als PDF speichern</source>
        <translation>Save labels as PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Seite(n) als PDF gespeichert.</source>
        <translation>%1 page(s) saved as PDF.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Etiketten als CSV speichern</source>
        <translation>Save labels as CSV</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 Etikett(en) als CSV gespeichert.</source>
        <translation>%1 label(s) saved as CSV.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../ui/main/MainCommands.cpp" line="+33"/>
        <source>Bitte zuerst ein Element vom Typ &quot;%1&quot; auswählen.</source>
        <translation>Please select an element of the type &quot;%1&quot; first.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Neuer Standort</source>
        <translation>New site</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neues Gebäude</source>
        <translation>New building</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etage %1</source>
        <translation>Floor %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neuer Raum</source>
        <translation>New room</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schrank %1</source>
        <translation>Rack %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+19"/>
        <source>%1 hinzufügen</source>
        <translation>Add %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 (Kopie)</source>
        <translation>%1 (copy)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 duplizieren</source>
        <translation>Duplicate %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 verschieben</source>
        <translation>Move %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 &quot;%2&quot; wirklich löschen?</source>
        <translation>Really delete %1 &quot;%2&quot;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alle untergeordneten Elemente werden ebenfalls gelöscht.</source>
        <translation>All elements below it are deleted as well.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Standort-Datei wird zur Sicherheit in &quot;*.kbsite.bak&quot; umbenannt.</source>
        <translation>To be safe, the site file is renamed to &quot;*.kbsite.bak&quot;.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Fehler beim Löschen: </source>
        <translation>Error while deleting: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 löschen</source>
        <translation>Delete %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Die Datei &quot;%1&quot; wurde seit dem Laden von außerhalb geändert. Trotzdem überschreiben?</source>
        <translation>The file &quot;%1&quot; has been changed outside the program since it was loaded. Overwrite it anyway?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Fehler beim Speichern:</source>
        <translation>Error while saving:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 Standort(e) wurden geändert. Änderungen speichern?</source>
        <translation>%1 site(s) have been changed. Save the changes?</translation>
    </message>
    <message>
        <location filename="../ui/main/MainConnections.cpp" line="+47"/>
        <source>%1 Verbindung(en) zu anderen Ports werden gelöst.</source>
        <translation>%1 connection(s) to other ports will be disconnected.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Port %1 ist mit %2 verbunden.</source>
        <translation>Port %1 is connected to %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ist mit %2 verbunden.</source>
        <translation>%1 is connected to %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verbindung ersetzen?</source>
        <translation>Replace the connection?</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+53"/>
        <source>Port %1 von %2 mit %3 verbinden</source>
        <translation>Connect port %1 of %2 to %3</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>%1 von Port %2 (%3) ändern</source>
        <translation>Change %1 of port %2 (%3)</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+38"/>
        <location line="+31"/>
        <location filename="../ui/main/MainPlan.cpp" line="+366"/>
        <source>Bitte zuerst einen Port in der Tabelle auswählen.</source>
        <translation>Please select a port in the table first.</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>%1 der Ports sind als Dose im Grundriss platziert. Mit einem Trunk ist ein Port keine Dose mehr: die Platzierung wird entfernt. Fortfahren?</source>
        <translation>%1 of the ports are placed on the floor plan as outlets. With a trunk a port is no longer an outlet: its placement is removed. Continue?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 Ports von %2 mit %3 verbinden</source>
        <translation>Connect %1 ports of %2 to %3</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Die gewählten Ports sind mit keinem anderen Port verbunden.</source>
        <translation>The selected ports are not connected to any other port.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port %1 ist mit keinem anderen Port verbunden.</source>
        <translation>Port %1 is not connected to any other port.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verbindung von Port %1 (%2) lösen</source>
        <translation>Disconnect port %1 (%2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verbindungen von %1 Ports (%2) lösen</source>
        <translation>Disconnect %1 ports (%2)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Bitte zuerst eine Dose im Grundriss oder in der Liste auswählen.</source>
        <translation>Please select an outlet on the floor plan or in the list first.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Der verfolgte Port ist nicht mehr vorhanden.</source>
        <translation>The traced port no longer exists.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verlauf von %1</source>
        <translation>Trace of %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Patchkabel zu %1</source>
        <translation>Patch cord to %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trunk zu %1</source>
        <translation>Trunk to %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nicht verbunden</source>
        <translation>not connected</translation>
    </message>
    <message>
        <location filename="../ui/main/MainEditors.cpp" line="+121"/>
        <source>Kein Element ausgewählt</source>
        <translation>No element selected</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Legen Sie mit &quot;+ Standort&quot; einen Standort an. Anschließend Gebäude, Etagen, Räume, Netzwerkschränke und Patchpanels hinzufügen.</source>
        <translation>Create a site with &quot;+ Site&quot;. Then add buildings, floors, rooms, racks and patch panels.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Datenordner: %1</source>
        <translation>Data folder: %1</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Die Geräteart &quot;%1&quot; nimmt nicht alle Verbindungen des Geräts auf. Fortfahren?</source>
        <translation>The device kind &quot;%1&quot; cannot take all of the device&apos;s connections. Continue?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 von %2 ändern</source>
        <translation>Change %1 of %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kürzel</source>
        <translation>Short name</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Ansprechpartner</source>
        <translation>Contact</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kürzel / Ebene</source>
        <translation>Short name / level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raumnummer</source>
        <translation>Room number</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+34"/>
        <source>Höhe (HE)</source>
        <translation>Height (U)</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Hersteller / Typ</source>
        <translation>Manufacturer / type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standort im Raum</source>
        <translation>Location in the room</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+29"/>
        <location filename="../ui/main/MainWindowBuild.cpp" line="+384"/>
        <source>Bemerkung</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>(kein Gerätetyp)</source>
        <translation>(no device type)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gerätetyp</source>
        <translation>Device type</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../ui/main/MainWindowBuild.cpp" line="-157"/>
        <source>Gerätetypen…</source>
        <translation>Device types…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Geräteart</source>
        <translation>Device kind</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Position (unterste HE)</source>
        <translation>Position (lowest U)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anzahl Ports</source>
        <translation>Number of ports</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Der Typ hat %1 Ports, das Gerät hat %2. Ports %3 bis %4 werden entfernt. Fortfahren?</source>
        <translation>The type has %1 ports, the device has %2. Ports %3 to %4 will be removed. Continue?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Typ &quot;%1&quot; nimmt nicht alle Verbindungen des Geräts auf. Fortfahren?</source>
        <translation>The type &quot;%1&quot; cannot take all of the device&apos;s connections. Continue?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Gerätetyp von %1 wählen</source>
        <translation>Choose the device type of %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ports %1 bis %2 werden entfernt. Fortfahren?</source>
        <translation>Ports %1 to %2 will be removed. Continue?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Anzahl Ports von %1 ändern</source>
        <translation>Change the number of ports of %1</translation>
    </message>
    <message>
        <location filename="../ui/main/MainPlan.cpp" line="-270"/>
        <source>Kein Grundriss vorhanden.<byte value="xd"/>
„Grundriss laden…“ wählt ein Bild aus.</source>
        <translation>No floor plan yet.<byte value="xd"/>
“Load floor plan…” chooses an image.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Grundriss wird geladen …</source>
        <translation>Loading the floor plan …</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Die Dose ist bereits auf Etage &quot;%1&quot; platziert. Hierher verschieben?</source>
        <translation>The outlet is placed on floor &quot;%1&quot; already. Move it here?</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Dose %1 verschieben</source>
        <translation>Move outlet %1</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Dose %1 platzieren</source>
        <translation>Place outlet %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Grundriss für &quot;%1&quot; laden</source>
        <translation>Load floor plan for &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Grundriss von %1 laden</source>
        <translation>Load floor plan of %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Der Grundriss wurde ersetzt. Bereits platzierte Dosen behalten ihre relative Position – bitte kontrollieren.</source>
        <translation>The floor plan was replaced. Outlets placed already keep their relative positions – please check them.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Grundriss der Etage &quot;%1&quot; entfernen?</source>
        <translation>Remove the floor plan of floor &quot;%1&quot;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Positionen von %1 Dosen werden ebenfalls entfernt.</source>
        <translation>The positions of %1 outlets are removed as well.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grundriss von %1 entfernen</source>
        <translation>Remove floor plan of %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Bitte zuerst eine platzierte Dose auswählen (im Plan oder in der Liste).</source>
        <translation>Please select a placed outlet first (on the plan or in the list).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dose %1 vom Grundriss entfernen</source>
        <translation>Remove outlet %1 from the floor plan</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Port %1 ist noch nicht platziert – klicken Sie in den Grundriss, um die Dose zu setzen.</source>
        <translation>Port %1 is not placed yet – click into the floor plan to place the outlet.</translation>
    </message>
    <message>
        <location filename="../ui/main/MainPortCells.cpp" line="+64"/>
        <source>Die neuen Texte ersetzen Verbindungen. Fortfahren?</source>
        <translation>The new texts replace connections. Continue?</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>%1 Zelle(n) kopiert.</source>
        <translation>%1 cell(s) copied.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Die Zwischenablage enthält keinen Text zum Einfügen.</source>
        <translation>The clipboard holds no text to paste.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bitte zuerst eine Zelle in der Tabelle auswählen.</source>
        <translation>Please select a cell in the table first.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Port %1, %2: %3 → %4</source>
        <translation>Port %1, %2: %3 → %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Einfügen überschreibt %1 Zelle(n) mit Text:</source>
        <translation>Pasting overwrites %1 cell(s) holding text:</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+46"/>
        <source>… und %1 weitere</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Überschreiben?</source>
        <translation>Overwrite?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Zellen in %2 einfügen</source>
        <translation>Paste %1 cells into %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Zeile(n) reichen über den letzten Port (%2) hinaus und wurden ausgelassen.</source>
        <translation>%1 row(s) go beyond the last port (%2) and were left out.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spalten rechts von &quot;%1&quot; wurden ausgelassen.</source>
        <translation>Columns to the right of &quot;%1&quot; were left out.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 Zellen von %2 leeren</source>
        <translation>Clear %1 cells of %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Für &quot;Reihe ausfüllen&quot; mehrere Zellen einer Spalte auswählen.</source>
        <translation>For &quot;Fill series&quot;, select several cells of one column.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reihe ausfüllen in &quot;%1&quot;:</source>
        <translation>Fill series in &quot;%1&quot;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Port %1: %2</source>
        <translation>Port %1: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Übernehmen?</source>
        <translation>Apply?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reihe in %1 Zellen von %2 ausfüllen</source>
        <translation>Fill series in %1 cells of %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Bitte zuerst Ports in der Tabelle auswählen.</source>
        <translation>Please select ports in the table first.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Felder von %1 Ports (%2) setzen</source>
        <translation>Set fields of %1 ports (%2)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Kopieren	Strg+C</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Einfügen	Strg+V</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zellen &amp;leeren	Entf</source>
        <translation>Clea&amp;r cells	Del</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reihe ausfüllen…	Strg+D</source>
        <translation>Fill &amp;series…	Ctrl+D</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/main/MainWindowBuild.cpp" line="+140"/>
        <source>&amp;Felder setzen…</source>
        <translation>Set f&amp;ields…</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/main/MainWindowBuild.cpp" line="-7"/>
        <source>&amp;Verbinden…</source>
        <translation>Co&amp;nnect…</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/main/MainWindowBuild.cpp" line="+6"/>
        <source>Verbindung l&amp;ösen</source>
        <translation>&amp;Disconnect</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/main/MainWindowBuild.cpp" line="-3"/>
        <source>Ver&amp;lauf</source>
        <translation>&amp;Trace</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../ui/main/MainTreeMenu.cpp" line="+36"/>
        <location filename="../ui/main/MainWindowBuild.cpp" line="-228"/>
        <source>E&amp;tiketten drucken…</source>
        <translation>Print &amp;labels…</translation>
    </message>
    <message>
        <location filename="../ui/main/MainPortList.cpp" line="+21"/>
        <source>Alle Standorte</source>
        <translation>All sites</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Ports.csv</source>
        <translation>%1 ports.csv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portliste exportieren</source>
        <translation>Export port list</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CSV für Tabellenprogramme (*.csv);;Excel-Arbeitsmappe (*.xlsx)</source>
        <translation>CSV for spreadsheets (*.csv);;Excel workbook (*.xlsx)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../ui/main/MainSiteTransfer.cpp" line="+134"/>
        <location line="+9"/>
        <source>Export fehlgeschlagen: </source>
        <translation>Export failed: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Port(s) exportiert nach %2</source>
        <translation>%1 port(s) exported to %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+12"/>
        <source>Portliste importieren</source>
        <translation>Import port list</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Portlisten (*.csv *.xlsx);;Alle Dateien (*)</source>
        <translation>Port lists (*.csv *.xlsx);;All files (*)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Tabellenblatt (%1)</source>
        <translation>Worksheet (%1)</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../ui/main/MainSiteTransfer.cpp" line="-78"/>
        <source>Import fehlgeschlagen: </source>
        <translation>Import failed: </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Portliste %1 importieren (%2 Ports)</source>
        <translation>Import port list %1 (%2 ports)</translation>
    </message>
    <message>
        <location filename="../ui/main/MainPortTable.cpp" line="+93"/>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ports automatisch beschriften</source>
        <translation>Label ports automatically</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Präfix</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Startnummer</source>
        <translation>First number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stellen (führende Nullen)</source>
        <translation>Digits (leading zeros)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vorhandene überschreiben? (ja/nein)</source>
        <translation>Overwrite existing labels? (yes/no)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Ports von %2 automatisch beschriften</source>
        <translation>Label %1 ports of %2 automatically</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Bitte zuerst eine Zeile mit Kabeltyp/Farbe auswählen.</source>
        <translation>Please select a row with a cable type/color first.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kabel &quot;%1&quot; und Farbe &quot;%2&quot; auf alle %3 Ports übernehmen?</source>
        <translation>Apply cable &quot;%1&quot; and color &quot;%2&quot; to all %3 ports?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kabel und Farbe auf alle Ports von %1 übernehmen</source>
        <translation>Apply cable and color to all ports of %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Alle Angaben zu Port %1 löschen (inkl. Position im Grundriss)?</source>
        <translation>Delete everything about port %1 (including its position on the floor plan)?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port %1 von %2 leeren</source>
        <translation>Clear port %1 of %2</translation>
    </message>
    <message>
        <location filename="../ui/main/MainStartup.cpp" line="+30"/>
        <source>Der eingestellte Datenordner ist kein gültiger Pfad; es wird der Standard-Datenordner verwendet:</source>
        <translation>The data folder set in the settings is no valid path; the default data folder is used:</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Folgende Dateien konnten nicht geladen werden:</source>
        <translation>The following files could not be loaded:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fehlerhafte Verbindungen zwischen Ports wurden beim Laden repariert (bitte prüfen und speichern):</source>
        <translation>Faulty connections between ports were repaired while loading (please check and save):</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Die bisherige Dokumentation wurde als Standort &quot;%1&quot; übernommen.</source>
        <translation>The previous documentation was taken over as the site &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../ui/main/MainTree.cpp" line="+156"/>
        <location filename="../ui/main/TreeItem.cpp" line="+36"/>
        <source>Datei: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Übernahme der alten Daten fehlgeschlagen: </source>
        <translation>Taking over the old data failed: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Der Datenordner &quot;%1&quot; ist bereits geöffnet durch %2.<byte value="xd"/>
<byte value="xd"/>
Wenn beide Programme Änderungen speichern, können sie sich gegenseitig überschreiben.</source>
        <translation>The data folder &quot;%1&quot; is already open in %2.<byte value="xd"/>
<byte value="xd"/>
If both programs save changes, they may overwrite each other&apos;s.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Datenordner für Standort-Dateien wählen</source>
        <translation>Choose the data folder for site files</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Die Sprache wird beim nächsten Start von Rackora übernommen.</source>
        <translation>The language takes effect the next time Rackora starts.</translation>
    </message>
    <message>
        <location filename="../ui/main/MainUndo.cpp" line="+42"/>
        <source>&amp;Rückgängig    (Strg+Z)</source>
        <translation>&amp;Undo    (Ctrl+Z)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Rückgängig: %1    (Strg+Z)</source>
        <translation>&amp;Undo: %1    (Ctrl+Z)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Wiederholen    (Strg+Y)</source>
        <translation>&amp;Redo    (Ctrl+Y)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Wiederholen: %1    (Strg+Y)</source>
        <translation>&amp;Redo: %1    (Ctrl+Y)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rückgängig (Strg+Z)</source>
        <translation>Undo (Ctrl+Z)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rückgängig: %1 (Strg+Z)</source>
        <translation>Undo: %1 (Ctrl+Z)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wiederholen (Strg+Y)</source>
        <translation>Redo (Ctrl+Y)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wiederholen: %1 (Strg+Y)</source>
        <translation>Redo: %1 (Ctrl+Y)</translation>
    </message>
    <message>
        <location filename="../ui/main/MainWindowBuild.cpp" line="-14"/>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Speichern    (Strg+S)</source>
        <translation>&amp;Save    (Ctrl+S)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Datenordner wählen…</source>
        <translation>Choose &amp;data folder…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenordner ö&amp;ffnen</source>
        <translation>&amp;Open data folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standort &amp;importieren…</source>
        <translation>&amp;Import site…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standort &amp;exportieren…</source>
        <translation>&amp;Export site…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Port&amp;liste exportieren…</source>
        <translation>Export port lis&amp;t…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Portliste i&amp;mportieren…</source>
        <translation>I&amp;mport port list…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Druck&amp;vorschau</source>
        <translation>Print pre&amp;view</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Drucken (A4 quer)…    (Strg+P)</source>
        <translation>&amp;Print (A4 landscape)…    (Ctrl+P)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Gerätetypen…</source>
        <translation>&amp;Device types…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Darstellung</source>
        <translation>&amp;Appearance</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dunkel – &amp;grüne Akzente</source>
        <translation>Dark – &amp;green accents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dunkel – &amp;blaue Akzente</source>
        <translation>Dark – &amp;blue accents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dunkel – &amp;orange Akzente</source>
        <translation>Dark – &amp;orange accents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Hell</source>
        <translation>&amp;Light</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Sprache</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Einstellungsdatei (&amp;INI) öffnen…</source>
        <translation>Open settings file (&amp;INI)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Info…    (F1)</source>
        <translation>&amp;About…    (F1)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenordner…</source>
        <translation>Data folder…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ordner öffnen</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standort importieren…</source>
        <translation>Import site…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Eine Standort-Datei (*.kbsite) in den Datenordner übernehmen</source>
        <translation>Take a site file (*.kbsite) into the data folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standort exportieren…</source>
        <translation>Export site…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Den ausgewählten Standort als einzelne Datei inkl. Grundrisse weitergeben</source>
        <translation>Hand the selected site on as a single file, floor plans included</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Typen für Patchpanels, Switches usw. definieren – mit Frontbild</source>
        <translation>Define types of patch panels, switches etc. – with a front image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Druckvorschau</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drucken (A4 quer)…</source>
        <translation>Print (A4 landscape)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Druckt die Auswahl: Panel, Schrank, Etage (mit Grundriss) oder alles darunter</source>
        <translation>Prints the selection: panel, rack, floor (with its floor plan) or everything below it</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>+ Standort</source>
        <translation>+ Site</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>+ Gebäude</source>
        <translation>+ Building</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>+ Etage</source>
        <translation>+ Floor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>+ Raum</source>
        <translation>+ Room</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>+ Schrank</source>
        <translation>+ Rack</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>+ Patchpanel</source>
        <translation>+ Patch panel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nach oben</source>
        <translation>Move up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nach unten</source>
        <translation>Move down</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>Automatisch beschriften…</source>
        <translation>Label automatically…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kabel/Farbe der Zeile auf alle Ports</source>
        <translation>Row&apos;s cable/color to all ports</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port leeren</source>
        <translation>Clear port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Im Grundriss zeigen</source>
        <translation>Show on floor plan</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die gewählten Ports mit Ports eines anderen Geräts verbinden (Patchkabel oder Trunk)</source>
        <translation>Connect the selected ports to ports of another device (patch cord or trunk)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Den ganzen Weg des Ports von der Dose bis zum Switch zeigen</source>
        <translation>Show the port&apos;s whole path from the outlet to the switch</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kabel, Farbe, VLAN, Bemerkung oder Ziel / Dose für alle gewählten Ports setzen</source>
        <translation>Set the cable, color, VLAN, notes or destination / outlet of all selected ports</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ports</source>
        <translation>Ports</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bezeichnung</source>
        <translation>Label</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ziel / Dose</source>
        <translation>Destination / outlet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gegenstelle (Switch/Port)</source>
        <translation>Far end (switch/port)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kabel</source>
        <translation>Cable</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>VLAN</source>
        <translation>VLAN</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Grundriss laden…</source>
        <translation>Load floor plan…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grundriss entfernen</source>
        <translation>Remove floor plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Einpassen</source>
        <translation>Fit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Platzierung entfernen</source>
        <translation>Remove placement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verlauf</source>
        <translation>Trace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Den ganzen Weg der gewählten Dose bis zum Switch zeigen</source>
        <translation>Show the selected outlet&apos;s whole path to the switch</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Dosen der Patchpanels in diesem Gebäude:</source>
        <translation>Outlets of the patch panels in this building:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nur nicht platzierte Dosen anzeigen</source>
        <translation>Show only outlets not placed yet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Suchen (Panel, Bezeichnung, Ziel) …</source>
        <translation>Search (panel, label, destination) …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Datenordner</source>
        <translation>Data folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Inhalt</source>
        <translation>Contents</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 Standort(e), %2 Patchpanels/Geräte, %3 Gerätetyp(en)</source>
        <translation>%1 site(s), %2 patch panels/devices, %3 device type(s)</translation>
    </message>
    <message>
        <location filename="../ui/main/MainPlanList.cpp" line="+42"/>
        <source>hier</source>
        <translation>here</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Noch kein Grundriss – laden Sie ein Bild (PNG, JPG, BMP).</source>
        <translation>No floor plan yet – load an image (PNG, JPG, BMP).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dose rechts auswählen und in den Grundriss klicken. Dosen ziehen zum Verschieben, Mausrad = Zoom, freie Fläche ziehen = verschieben, Doppelklick auf Dose = Patchpanel öffnen.</source>
        <translation>Select an outlet on the right and click into the floor plan. Drag outlets to move them, mouse wheel = zoom, drag an empty area = pan, double-click an outlet = open its patch panel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ausgewählte Dose ist hier platziert – zum Verschieben ziehen.</source>
        <translation>The selected outlet is placed here – drag it to move it.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dose ist auf Etage &quot;%1&quot; platziert. Klick in den Plan verschiebt sie hierher.</source>
        <translation>The outlet is placed on floor &quot;%1&quot;. A click into the plan moves it here.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Klicken Sie in den Grundriss, um die Dose zu platzieren.</source>
        <translation>Click into the floor plan to place the outlet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Klicken Sie in den Grundriss, um die ausgewählte Dose zu platzieren.</source>
        <translation>Click into the floor plan to place the selected outlet.</translation>
    </message>
    <message>
        <location filename="../ui/main/MainSearch.cpp" line="+64"/>
        <source>Gerätetypen › %1</source>
        <translation>Device types › %1</translation>
    </message>
    <message>
        <location filename="../ui/main/MainSiteTransfer.cpp" line="-15"/>
        <source>Standort importieren</source>
        <translation>Import site</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rackora-Standort (*.kbsite);;Alle Dateien (*)</source>
        <translation>Rackora site (*.kbsite);;All files (*)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Die Datei &quot;%1&quot; wurde nicht gefunden.</source>
        <translation>The file &quot;%1&quot; was not found.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Der Standort &quot;%1&quot; ist bereits vorhanden.</source>
        <translation>The site &quot;%1&quot; exists already.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ja = vorhandenen Standort durch die importierte Datei ersetzen</source>
        <translation>Yes = replace the existing site by the imported file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nein = als zusätzliche Kopie importieren</source>
        <translation>No = import it as an additional copy</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Standort &quot;%1&quot; hat ungespeicherte Änderungen; sie gehen dabei verloren.</source>
        <translation>The site &quot;%1&quot; has unsaved changes; they will be lost.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Der Standort wurde übernommen, konnte aber nicht gespeichert werden: </source>
        <translation>The site was taken over but could not be saved: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Bitte zuerst einen Standort (oder ein Element darin) auswählen.</source>
        <translation>Please select a site (or an element in it) first.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Standort &quot;%1&quot; exportieren</source>
        <translation>Export site &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rackora-Standort (*.kbsite)</source>
        <translation>Rackora site (*.kbsite)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Datei &quot;%1&quot; gehört zum Standort &quot;%2&quot; im Datenordner.</source>
        <translation>The file &quot;%1&quot; belongs to the site &quot;%2&quot; in the data folder.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Standort exportiert nach:</source>
        <translation>Site exported to:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Datei enthält alle Gebäude, Schränke, Patchpanels und Grundrisse des Standorts.</source>
        <translation>The file holds all of the site&apos;s buildings, racks, patch panels and floor plans.</translation>
    </message>
    <message>
        <location filename="../ui/main/MainTree.cpp" line="-59"/>
        <location filename="../ui/main/MainWindowBuild.cpp" line="-237"/>
        <source>Grundriss</source>
        <translation>Floor plan</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Rackora – Netzwerk-Dokumentation</source>
        <translation>Rackora – Network documentation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datenordner: %1   |   %2 Standort(e)</source>
        <translation>Data folder: %1   |   %2 site(s)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 mit ungespeicherten Änderungen</source>
        <translation>%1 with unsaved changes</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../ui/main/TreeItem.cpp" line="+1"/>
        <source>(noch nicht gespeichert)</source>
        <translation>(not saved yet)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ungespeicherte Änderungen</source>
        <translation>unsaved changes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Inhalt:</source>
        <translation>Contents:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gebäude: %1</source>
        <translation>Buildings: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Etagen: %1 (davon mit Grundriss: %2)</source>
        <translation>Floors: %1 (with a floor plan: %2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Räume: %1</source>
        <translation>Rooms: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Netzwerkschränke: %1</source>
        <translation>Racks: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patchpanels / Geräte: %1</source>
        <translation>Patch panels / devices: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ports: %1, davon belegt: %2, im Grundriss platziert: %3</source>
        <translation>Ports: %1, in use: %2, placed on the floor plan: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;Drucken&quot; gibt alles unterhalb dieses Elements aus: Grundrisse der Etagen, je Schrank eine Übersicht und eine A4-Querseite pro Patchpanel.</source>
        <translation>&quot;Print&quot; puts out everything below this element: the floor plans of the floors, an overview per rack and one A4 landscape page per patch panel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Weitergabe: &quot;Standort exportieren…&quot; erzeugt eine einzelne Datei (*.kbsite) mit allen Daten und Grundrissen. Der Empfänger übernimmt sie mit &quot;Standort importieren…&quot;.</source>
        <translation>Handing on: &quot;Export site…&quot; makes a single file (*.kbsite) with all data and floor plans. The recipient takes it over with &quot;Import site…&quot;.</translation>
    </message>
    <message>
        <location filename="../ui/main/MainTreeMenu.cpp" line="-24"/>
        <source>&amp;Standort hinzufügen</source>
        <translation>Add &amp;site</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Gebäude hinzufügen</source>
        <translation>Add &amp;building</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Etage hinzufügen</source>
        <translation>Add &amp;floor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Raum hinzufügen</source>
        <translation>Add &amp;room</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;chrank hinzufügen</source>
        <translation>Add ra&amp;ck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Patchpanel hinzufügen</source>
        <translation>Add &amp;patch panel</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Umbenennen	F2</source>
        <translation>Re&amp;name	F2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Duplizieren</source>
        <translation>Dupl&amp;icate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nach &amp;oben</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nach &amp;unten</source>
        <translation>Move do&amp;wn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Portliste e&amp;xportieren…</source>
        <translation>E&amp;xport port list…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Löschen	Entf</source>
        <translation>&amp;Delete	Del</translation>
    </message>
    <message>
        <location filename="../ui/main/MainViews.cpp" line="+38"/>
        <source>HE %1 ist frei – Doppelklick legt hier ein Patchpanel an.</source>
        <translation>U %1 is free – a double-click adds a patch panel here.</translation>
    </message>
</context>
<context>
    <name>TPreviewForm</name>
    <message>
        <location filename="../print/preview/Printing.cpp" line="+16"/>
        <source>Es gibt keine druckbaren Seiten für die aktuelle Auswahl.</source>
        <translation>There are no printable pages for the current selection.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Der Druckauftrag konnte nicht begonnen werden.</source>
        <translation>The print job could not be started.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Datei &quot;%1&quot; konnte nicht angelegt werden.</source>
        <translation>The file &quot;%1&quot; could not be created.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Der Drucker hat keine neue Seite angenommen.</source>
        <translation>The printer did not accept a new page.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Der Drucker meldet einen Fehler.</source>
        <translation>The printer reports an error.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Es ist kein Drucker installiert.</source>
        <translation>No printer is installed.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Fehler beim Drucken: </source>
        <translation>Error while printing: </translation>
    </message>
    <message>
        <location filename="../print/preview/uPreview.cpp" line="+38"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speichern</source>
        <translation>Saving</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Seite %1 von %2 wird gespeichert …</source>
        <translation>Saving page %1 of %2 …</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Druckvorschau – A4 quer</source>
        <translation>Print preview – A4 landscape</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Druckvorschau – A4 hoch</source>
        <translation>Print preview – A4 portrait</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>◀ Zurück</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weiter ▶</source>
        <translation>Next ▶</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Drucken…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Als PNG speichern…</source>
        <translation>Save as PNG…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Als PDF speichern…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Als PNG speichern</source>
        <translation>Save as PNG</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Abgebrochen: %1 von %2 Seite(n) gespeichert.</source>
        <translation>Canceled: %1 of %2 page(s) saved.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Seite(n) gespeichert.</source>
        <translation>%1 page(s) saved.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Als PDF speichern</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Abgebrochen: Es wurde kein PDF gespeichert.</source>
        <translation>Canceled: no PDF was saved.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Seite(n) als PDF gespeichert.</source>
        <translation>%1 page(s) saved as PDF.</translation>
    </message>
</context>
<context>
    <name>TSearchPanel</name>
    <message>
        <location filename="../ui/search/SearchPanel.cpp" line="+67"/>
        <source>Suchen … (Strg+F)</source>
        <translation>Search … (Ctrl+F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>nur &amp;Ports</source>
        <translation>only &amp;ports</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nur dieser S&amp;tandort</source>
        <translation>on&amp;ly this site</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Treffer</source>
        <translation>Hits</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Keine Treffer.</source>
        <translation>No hits.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Treffer … und %2 weitere</source>
        <translation>%1 hits … and %2 more</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Treffer</source>
        <translation>%1 hit(s)</translation>
    </message>
</context>
<context>
    <name>TSetFieldsDialog</name>
    <message>
        <location filename="../ui/portedit/SetFieldsDialog.cpp" line="+18"/>
        <source>Felder setzen</source>
        <translation>Set fields</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Für %1 Port(s) setzen – nur die angehakten Felder ändern sich:</source>
        <translation>Set for %1 port(s) – only the ticked fields change:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Übernehmen</source>
        <translation>&amp;Apply</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&amp;Ziel / Dose</source>
        <translation>&amp;Destination / outlet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Kabel</source>
        <translation>Ca&amp;ble</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Farbe</source>
        <translation>C&amp;olor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;VLAN</source>
        <translation>&amp;VLAN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Bemerkung</source>
        <translation>&amp;Notes</translation>
    </message>
</context>
<context>
    <name>TThemeText</name>
    <message>
        <location filename="../ui/theme/AppTheme.cpp" line="+17"/>
        <source>Hell (Windows)</source>
        <translation>Light (Windows)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dunkel – grüne Akzente</source>
        <translation>Dark – green accents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dunkel – blaue Akzente</source>
        <translation>Dark – blue accents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dunkel – orange Akzente</source>
        <translation>Dark – orange accents</translation>
    </message>
</context>
<context>
    <name>TTraceWindow</name>
    <message>
        <location filename="../ui/connections/TraceWindow.cpp" line="+14"/>
        <source>Verlauf</source>
        <translation>Trace</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Stationen</source>
        <translation>Hops</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Klick oder Eingabetaste auf einen Port oder eine Dose zeigt ihn an.</source>
        <translation>A click or Enter on a port or an outlet shows it.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>TTypeImportDialog</name>
    <message>
        <location filename="../ui/typeimport/TypeImportDialog.cpp" line="+15"/>
        <source>Gerätetypen importieren – Vorschau</source>
        <translation>Import device types – preview</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 Definition(en): %2 neu, %3 vorhanden, %4 abgelehnt. Vorhandene Typen werden nur aktualisiert, wenn ihr Haken gesetzt ist.</source>
        <translation>%1 definition(s): %2 new, %3 existing, %4 refused. Existing types are updated only when they are ticked.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hersteller</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HE</source>
        <translation>U</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ports</source>
        <translation>Ports</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>vorhanden – Haken: aktualisieren</source>
        <translation>exists – tick to update</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>neu</source>
        <translation>new</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>abgelehnt: %1</source>
        <translation>refused: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Importieren</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TTypesForm</name>
    <message>
        <location filename="../ui/types/uTypes.cpp" line="+70"/>
        <source>Bild: %1 x %2 Pixel – wird auf %3 x %4 HE skaliert (Seitenverhältnis wird an die Frontmaße angepasst). Verwendet von %5 Gerät(en).</source>
        <translation>Image: %1 x %2 pixels – scaled to %3 x %4 U (the aspect ratio is fitted to the front&apos;s size). Used by %5 device(s).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kein Bild – die Front wird gezeichnet. Verwendet von %1 Gerät(en).</source>
        <translation>No image – the front is drawn. Used by %1 device(s).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Noch keine Gerätetypen vorhanden – mit &quot;Neu&quot; anlegen.</source>
        <translation>No device types yet – create one with &quot;New&quot;.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Neuer Gerätetyp</source>
        <translation>New device type</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 (Kopie)</source>
        <translation>%1 (copy)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Gerätetyp &quot;%1&quot; löschen?</source>
        <translation>Delete the device type &quot;%1&quot;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Gerät(e) verwenden diesen Typ. Sie behalten ihre Daten, werden aber ohne Bild und unter ihrer Geräteart angezeigt.</source>
        <translation>%1 device(s) use this type. They keep their data but are shown without an image, under their device kind.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Frontbild für &quot;%1&quot; laden</source>
        <translation>Load front image for &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../ui/types/uTypesClose.cpp" line="+15"/>
        <source>Bitte allen Gerätetypen einen Namen geben.</source>
        <translation>Please give every device type a name.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die Gerätetypen konnten nicht gespeichert werden: </source>
        <translation>The device types could not be saved: </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Bei %1 Gerät(en) wurde die Portanzahl nicht verringert, weil die betroffenen Ports belegt sind.</source>
        <translation>The number of ports of %1 device(s) was not reduced because the ports concerned are in use.</translation>
    </message>
    <message>
        <location filename="../ui/types/uTypesImport.cpp" line="+36"/>
        <source>Ordner mit Gerätetyp-Definitionen (YAML) wählen</source>
        <translation>Choose a folder of device type definitions (YAML)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Im Ordner &quot;%1&quot; und darunter gibt es keine YAML-Dateien (*.yaml, *.yml).</source>
        <translation>There are no YAML files (*.yaml, *.yml) in the folder &quot;%1&quot; or below it.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gerätetyp-Definitionen (YAML) importieren</source>
        <translation>Import device type definitions (YAML)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>YAML-Dateien (*.yaml *.yml);;Alle Dateien (*)</source>
        <translation>YAML files (*.yaml *.yml);;All files (*)</translation>
    </message>
    <message>
        <location filename="../ui/types/uTypesWindow.cpp" line="+85"/>
        <location line="+18"/>
        <source>Gerätetypen</source>
        <translation>Device types</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Gerätetypen gelten für alle Standorte im Datenordner. Beim Speichern eines Standorts werden die verwendeten Typen inkl. Bild in die Standort-Datei übernommen.</source>
        <translation>Device types apply to all sites in the data folder. When a site is saved, the types it uses are copied into its site file, images included.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Importieren…</source>
        <translation>&amp;Import…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gerätetypen aus Definitionsdateien (YAML) übernehmen</source>
        <translation>Take device types from definition files (YAML)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Dateien…</source>
        <translation>&amp;Files…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Ordner mit Unterordnern…</source>
        <translation>Folder with &amp;subfolders…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Name des Typs</source>
        <translation>Type name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hersteller / Modell</source>
        <translation>Manufacturer / model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geräteart</source>
        <translation>Device kind</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Höhe (HE)</source>
        <translation>Height (U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anzahl Ports</source>
        <translation>Number of ports</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bemerkung</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frontbild</source>
        <translation>Front image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bild laden…</source>
        <translation>Load image…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bild enthält die Montagewinkel</source>
        <translation>Image includes the mounting ears</translation>
    </message>
</context>
<context>
    <name>TTypesSaveText</name>
    <message>
        <location filename="../ui/types/TypesSave.cpp" line="+22"/>
        <source>und %1 weitere</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ein anderes Programm hat Gerätetypen angelegt oder geändert; sie wurden übernommen: %1</source>
        <translation>Another program has created or changed device types; they were taken over: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Datei &quot;%1&quot; wurde seit dem Laden von außerhalb geändert (Gerätetypen %2). Trotzdem überschreiben?</source>
        <translation>The file &quot;%1&quot; has been changed outside the program since it was loaded (device types %2). Overwrite it anyway?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die beschädigte Datei wurde als &quot;%1&quot; aufbewahrt.</source>
        <translation>The damaged file was kept as &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
