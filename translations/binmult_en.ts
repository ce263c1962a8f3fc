<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ChainText</name>
    <message numerus="yes">
        <source>Critical path: %1; %n gate delays</source>
        <translation>
            <numerusform>Critical path: %1; %n gate delay</numerusform>
            <numerusform>Critical path: %1; %n gate delays</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last change, from %1: %2; %n gate delays</source>
        <translation>
            <numerusform>Last change, from %1: %2; %n gate delay</numerusform>
            <numerusform>Last change, from %1: %2; %n gate delays</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StateTexts</name>
    <message numerus="yes">
        <source>settled after %n gate delays in the last change</source>
        <translation>
            <numerusform>settled after %n gate delay in the last change</numerusform>
            <numerusform>settled after %n gate delays in the last change</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 settles after at most %n gate delays</source>
        <translation>
            <numerusform>%1 settles after at most %n gate delay</numerusform>
            <numerusform>%1 settles after at most %n gate delays</numerusform>
        </translation>
    </message>
</context>
</TS>
