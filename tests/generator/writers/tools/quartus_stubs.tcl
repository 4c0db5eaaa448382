# Stub versions of the Quartus commands that generated settings (.qsf) and
# timing (.sdc) files use. Each stub checks the shape of its arguments and
# fails on anything it does not know. A bus bit such as LEDR[3] reaches Tcl as
# command substitution of "3": the unknown handler gives such a bracketed
# number back as its own text.
#   tclsh quartus_stubs.tcl <file> ...
# Each file is sourced in an interpreter of its own that has only the stubs,
# so that no file sees what an earlier one left; every failing file is named,
# and any failure makes the exit code 1.

set stubs {
    proc fail {message} {
        error $message
    }

    proc unknown {args} {
        if {[llength $args] == 1 && [string is digit -strict [lindex $args 0]]} {
            return "\[[lindex $args 0]\]"
        }
        fail "unknown command: $args"
    }

    proc expect_name {what value} {
        if {$value eq "" || [string match {-*} $value]} {
            fail "$what: missing name"
        }
    }

    # set_global_assignment -name NAME VALUE
    proc set_global_assignment {args} {
        if {[llength $args] != 3 || [lindex $args 0] ne "-name"} {
            fail "set_global_assignment: bad arguments: $args"
        }
        expect_name set_global_assignment [lindex $args 1]
    }

    # set_location_assignment PIN_X -to TARGET
    proc set_location_assignment {args} {
        if {[llength $args] != 3 || ![string match {PIN_?*} [lindex $args 0]] || [lindex $args 1] ne "-to"} {
            fail "set_location_assignment: bad arguments: $args"
        }
        expect_name set_location_assignment [lindex $args 2]
    }

    # set_instance_assignment -name NAME VALUE -to TARGET
    proc set_instance_assignment {args} {
        if {[llength $args] != 5 || [lindex $args 0] ne "-name" || [lindex $args 3] ne "-to"} {
            fail "set_instance_assignment: bad arguments: $args"
        }
        expect_name set_instance_assignment [lindex $args 1]
        expect_name set_instance_assignment [lindex $args 4]
    }

    proc get_ports {args} {
        if {[llength $args] != 1} {
            fail "get_ports: bad arguments: $args"
        }
        expect_name get_ports [lindex $args 0]
        return [list port [lindex $args 0]]
    }

    proc is_port {value} {
        return [expr {[llength $value] == 2 && [lindex $value 0] eq "port"}]
    }

    # create_clock -period P [-name N] TARGET
    proc create_clock {args} {
        set target ""
        set period ""
        for {set i 0} {$i < [llength $args]} {incr i} {
            set a [lindex $args $i]
            switch -- $a {
                -period { incr i; set period [lindex $args $i] }
                -name { incr i; expect_name create_clock [lindex $args $i] }
                default {
                    if {$target ne ""} { fail "create_clock: two targets: $args" }
                    set target $a
                }
            }
        }
        if {![regexp {^([0-9]+(\.[0-9]+)?ns|[0-9]+(\.[0-9]+)? MHz|[0-9]+(\.[0-9]+)?)$} $period]} {
            fail "create_clock: bad period: $period"
        }
        if {$target eq ""} { fail "create_clock: no target: $args" }
    }

    # set_input_delay / set_output_delay [-max|-min] -clock C [-clock_fall] VALUE TARGET
    proc check_delay {command arguments} {
        set value ""
        set target ""
        for {set i 0} {$i < [llength $arguments]} {incr i} {
            set a [lindex $arguments $i]
            switch -- $a {
                -max - -min - -clock_fall {}
                -clock { incr i; expect_name $command [lindex $arguments $i] }
                default {
                    if {[string is double -strict $a] && $value eq ""} {
                        set value $a
                    } elseif {[is_port $a] && $target eq ""} {
                        set target $a
                    } else {
                        fail "$command: bad argument $a in: $arguments"
                    }
                }
            }
        }
        if {$value eq "" || $target eq ""} { fail "$command: incomplete: $arguments" }
    }
    proc set_input_delay {args} { check_delay set_input_delay $args }
    proc set_output_delay {args} { check_delay set_output_delay $args }

    proc derive_pll_clocks {args} {
        if {[llength $args] != 0} { fail "derive_pll_clocks: bad arguments: $args" }
    }
    proc derive_clock_uncertainty {args} {
        if {[llength $args] != 0} { fail "derive_clock_uncertainty: bad arguments: $args" }
    }
}

if {$argc < 1} {
    puts stderr "usage: tclsh quartus_stubs.tcl <file> ..."
    exit 2
}
set status 0
foreach file $argv {
    set checker [interp create]
    $checker eval $stubs
    if {[catch {$checker eval [list source $file]} message]} {
        puts stderr "$file: $message"
        set status 1
    }
    interp delete $checker
}
exit $status
