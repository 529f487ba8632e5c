<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>TMainForm</name>
    <message>
        <location filename="../ui/main/MainCommands.cpp" line="+49"/>
        <location line="+19"/>
        <source>%1 hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 duplizieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+44"/>
        <source>%1 löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/main/MainConnections.cpp" line="+103"/>
        <location line="+53"/>
        <source>Port %1 von %2 mit %3 verbinden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-45"/>
        <source>%1 von Port %2 (%3) ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>%1 Ports von %2 mit %3 verbinden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Verbindung von Port %1 (%2) lösen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verbindungen von %1 Ports (%2) lösen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/main/MainEditors.cpp" line="+222"/>
        <source>%1 von %2 ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Gerätetyp von %1 wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Anzahl Ports von %1 ändern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/main/MainPlan.cpp" line="+192"/>
        <source>Dose %1 verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Dose %1 platzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Grundriss von %1 laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Grundriss von %1 entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Dose %1 vom Grundriss entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/main/MainPortCells.cpp" line="+149"/>
        <source>%1 Zellen in %2 einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 Zellen von %2 leeren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Reihe in %1 Zellen von %2 ausfüllen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Felder von %1 Ports (%2) setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/main/MainPortList.cpp" line="+77"/>
        <source>Portliste %1 importieren (%2 Ports)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/main/MainPortTable.cpp" line="+94"/>
        <source>%1 Ports von %2 automatisch beschriften</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Kabel und Farbe auf alle Ports von %1 übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Port %1 von %2 leeren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/main/MainStartup.cpp" line="+129"/>
        <source>Die Sprache wird beim nächsten Start von Rackora übernommen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/main/MainUndo.cpp" line="+42"/>
        <source>&amp;Rückgängig    (Strg+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Rückgängig: %1    (Strg+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Wiederholen    (Strg+Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Wiederholen: %1    (Strg+Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Rückgängig (Strg+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Rückgängig: %1 (Strg+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wiederholen (Strg+Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wiederholen: %1 (Strg+Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../ui/main/MainWindowBuild.cpp" line="+139"/>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
